#include "blocks/BlockKinds.hpp"

#include "blocks/BlockKind.hpp"
#include "blocks/FallingBlockKind.hpp"
#include "blocks/MiniBlockKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void BlockKinds::Register(KindRegistry& registry) {
    registry.Register(BlockKind::Kind());
    registry.Register(FallingBlockKind::Kind());
    registry.Register(MiniBlockKind::Kind());
}

}  // namespace hop
