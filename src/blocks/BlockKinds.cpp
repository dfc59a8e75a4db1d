#include "blocks/BlockKinds.hpp"

#include "blocks/DescendingPlatformKind.hpp"
#include "blocks/PathPlatformKind.hpp"
#include "blocks/SpringKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void BlockKinds::Register(KindRegistry& registry) {
    registry.Register(PathPlatformKind::Kind());
    registry.Register(DescendingPlatformKind::Kind());
    registry.Register(SpringKind::Kind());
}

}  // namespace hop
