/*
 * Creates the objects block kinds are made of: Group makes the parent, Block and Pieces fill it,
 * and HeadTrigger hangs a sensor on the block itself. Because the strip is the block's child while
 * the pieces are the group's, hiding a burst block takes the strip with it and leaves the pieces.
 */
#include "blocks/BlockParts.hpp"

#include <string>

#include "blocks/BlockTrigger.hpp"
#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"
#include "world/WakeUp.hpp"

namespace hop {

GameObject& BlockParts::Group(LevelContext& level, Vec2 cell, const char* name) {
    GameObject& group = level.scene().Create(name, level.levelRoot);
    group.SetTag("StaticObject");
    group.SetPosition(cell);
    group.Add<WakeUp>();
    level.placed.push_back(&group);
    return group;
}

GameObject& BlockParts::Block(Scene& scene, GameObject& group) {
    GameObject& block = scene.Create("block", &group);
    block.SetLayer(Layers::GroundBlock);
    block.SetLocalPosition({0.0f, 0.0f});
    block.Add<BoxCollider>(Vec2{1.0f, 1.0f});
    block.Add<SpriteRenderer>(Sprite{}, SortingOrder);
    return block;
}

void BlockParts::HeadTrigger(Scene& scene, GameObject& blockObject, Component& block) {
    // A sensor layer: the ground probes cast at the block layer would take
    // a trigger there for terrain.
    GameObject& head = scene.Create("blockTrigger", &blockObject);
    head.SetLayer(Layers::Pick);
    // The centre lies 0.05 under the bottom face. At 0.8 wide the strip ends 0.1 short of each
    // side, so sliding past the block's flank does not set it off.
    head.SetLocalPosition({0.0f, -0.5f - 0.05f});
    head.Add<BoxCollider>(HeadTriggerSize).SetTrigger(true);
    head.Add<BlockTrigger>().block = Ref<Component>(&block);
}

std::vector<Ref<GameObject>> BlockParts::Pieces(Scene& scene, GameObject& group) {
    // The order matters: BlockBreaking's push takes even indexes as left and the first two as
    // lower, and the piece sprites are handed out by the same index.
    static constexpr Vec2 offsets[] = {{-0.25f, -0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}, {0.25f, 0.25f}};
    std::vector<Ref<GameObject>> pieces;
    for (size_t p = 0; p < 4; ++p) {
        GameObject& piece = scene.Create("piece" + std::to_string(p), &group);
        piece.SetLayer(Layers::Blocks);
        piece.SetLocalPosition(offsets[p]);
        piece.Add<SpriteRenderer>(Sprite{}, PieceSortingOrder);
        auto& body = piece.Add<Rigidbody>(BodyType::Dynamic);
        body.SetMass(PieceMass);
        piece.SetActive(false);
        pieces.emplace_back(&piece);
    }
    return pieces;
}

}  // namespace hop
