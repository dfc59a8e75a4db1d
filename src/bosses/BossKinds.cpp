/*
 * Hands the boss kinds to the caller's registry. Each Kind() call yields an ObjectKind, such as
 * the gorilla's name, property specs and Build function; no boss is created here, only made known
 * to the registry.
 */
#include "bosses/BossKinds.hpp"

#include "bosses/BlueDragonKind.hpp"
#include "bosses/BossArenaKind.hpp"
#include "bosses/BossPineappleKind.hpp"
#include "bosses/FlyingDragonKind.hpp"
#include "bosses/GolemKind.hpp"
#include "bosses/GorillaKind.hpp"
#include "bosses/RedDragonKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void BossKinds::Register(KindRegistry& registry) {
    registry.Register(BossArenaKind::Kind());
    registry.Register(RedDragonKind::Kind());
    registry.Register(BlueDragonKind::Kind());
    registry.Register(FlyingDragonKind::Kind());
    registry.Register(GorillaKind::Kind());
    registry.Register(GolemKind::Kind());
    registry.Register(BossPineappleKind::Kind());
}

}  // namespace hop
