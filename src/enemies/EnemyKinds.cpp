/*
 * Hands the registry one ObjectKind for each enemy that levels can place. Each Kind() returns a
 * complete description by value, so the enemy classes need no knowledge of the registry.
 */
#include "enemies/EnemyKinds.hpp"

#include "enemies/BirdHorizontalKind.hpp"
#include "enemies/BirdVerticalKind.hpp"
#include "enemies/BlueBugKind.hpp"
#include "enemies/CrocodileKind.hpp"
#include "enemies/HedgehogKind.hpp"
#include "enemies/RedBugKind.hpp"
#include "enemies/SnailKind.hpp"
#include "enemies/TurtleKind.hpp"
#include "enemies/WalkerKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void EnemyKinds::Register(KindRegistry& registry) {
    registry.Register(WalkerKind::Kind());
    // Same fields and builder as the walker entry above, under a second name.
    registry.Register(SnailKind::Kind());
    registry.Register(HedgehogKind::Kind());
    registry.Register(BlueBugKind::Kind());
    registry.Register(RedBugKind::Kind());
    registry.Register(TurtleKind::Kind());
    registry.Register(CrocodileKind::Kind());
    registry.Register(BirdHorizontalKind::Kind());
    registry.Register(BirdVerticalKind::Kind());
}

}  // namespace hop
