/*
 * Hands the registry the description of every hazard kind a level can place. Each Kind() call
 * returns an ObjectKind by value; LogKind's, for instance, joins the name "Log", its field specs
 * and its Build function. A kind left out here is not registered by this call.
 */
#include "hazards/HazardKinds.hpp"

#include "hazards/DamageTriggerKind.hpp"
#include "hazards/FallingFireKind.hpp"
#include "hazards/FallingStoneKind.hpp"
#include "hazards/FireBallKind.hpp"
#include "hazards/LaserKind.hpp"
#include "hazards/LogKind.hpp"
#include "hazards/MaceKind.hpp"
#include "hazards/MovingNailsKind.hpp"
#include "hazards/NailsKind.hpp"
#include "hazards/SawKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void HazardKinds::Register(KindRegistry& registry) {
    registry.Register(DamageTriggerKind::Kind());
    registry.Register(FallingStoneKind::Kind());
    registry.Register(FireBallKind::Kind());
    registry.Register(FallingFireKind::Kind());
    registry.Register(LaserKind::Kind());
    registry.Register(MaceKind::Kind());
    registry.Register(LogKind::Kind());
    registry.Register(SawKind::Kind());
    registry.Register(NailsKind::Kind());
    registry.Register(MovingNailsKind::Kind());
}

}  // namespace hop
