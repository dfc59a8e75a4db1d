/*
 * Registers the kind and assembles one crumbling block: a group at the placed point, the block
 * with its head trigger, the standing pieces and three hidden crumbs. The group and the block come
 * first because the other parts are attached to them. BlockFalling ends up holding pieces and
 * crumbs in two separate lists.
 */
#include "blocks/FallingBlockKind.hpp"

#include <string>

#include "blocks/BlockFalling.hpp"
#include "blocks/BlockParts.hpp"
#include "blocks/MiniBlockKind.hpp"
#include "engine/Scene.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    Scene& scene = level.scene();
    GameObject& group = BlockParts::Group(level, placed.object().position, "fallingBlockGroup");
    GameObject& block = BlockParts::Block(scene, group);
    auto& falling = block.Add<BlockFalling>();
    BlockParts::HeadTrigger(scene, block, falling);
    falling.blocks = BlockParts::Pieces(scene, group);
    // Crumbs drop from under the block, spinning alternately.
    static constexpr float xs[] = {-0.3f, 0.1f, 0.3f};
    for (int i = 0; i < 3; ++i) {
        // Even indices get isLeft, so crumbs 0 and 2 spin counter-clockwise and crumb 1 clockwise.
        GameObject& crumb = MiniBlockKind::Create(scene, group, {xs[i], -0.65f}, i % 2 == 0);
        crumb.SetName("crumb" + std::to_string(i));
        crumb.SetActive(false);
        falling.blocksFalling.emplace_back(&crumb);
    }
    return true;
}
}  // namespace

ObjectKind FallingBlockKind::Kind() { return {"FallingBlock", {}, Build}; }

}  // namespace hop
