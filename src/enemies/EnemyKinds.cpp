#include "enemies/EnemyKinds.hpp"

#include "enemies/HedgehogKind.hpp"
#include "enemies/WalkerKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void EnemyKinds::Register(KindRegistry& registry) {
    registry.Register(WalkerKind::Kind());
    registry.Register(HedgehogKind::Kind());
}

}  // namespace hop
