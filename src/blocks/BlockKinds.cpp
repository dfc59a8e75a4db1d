/*
 * Hands the registry the kinds for blocks, platforms and the spring. A new kind of this group
 * needs both its include and its own line in Register, or this function leaves it out.
 */
#include "blocks/BlockKinds.hpp"

#include "blocks/BlockKind.hpp"
#include "blocks/DescendingPlatformKind.hpp"
#include "blocks/FallingBlockKind.hpp"
#include "blocks/MiniBlockKind.hpp"
#include "blocks/PathPlatformKind.hpp"
#include "blocks/SpringKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void BlockKinds::Register(KindRegistry& registry) {
    registry.Register(BlockKind::Kind());
    registry.Register(FallingBlockKind::Kind());
    registry.Register(MiniBlockKind::Kind());
    registry.Register(PathPlatformKind::Kind());
    registry.Register(DescendingPlatformKind::Kind());
    registry.Register(SpringKind::Kind());
}

}  // namespace hop
