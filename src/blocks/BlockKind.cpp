/*
 * Builds a breaking block from a level's placed object. Build checks the content first, then
 * creates the group, the block with the component for that content, the head strip, the pieces
 * and, if asked for, a gem on each piece. Properties and Build share one Fields table, so the type
 * declared is the type applied.
 */
#include "blocks/BlockKind.hpp"

#include <string>

#include "blocks/BlockBreaking.hpp"
#include "blocks/BlockLife.hpp"
#include "blocks/BlockParts.hpp"
#include "blocks/BlockShield.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/KindFields.hpp"
#include "levels/LevelContext.hpp"
#include "pickups/CoinBrickPick.hpp"
#include "pickups/PickupLook.hpp"
#include "pickups/ReleasedPickups.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
const KindFields<BlockBreaking>& Fields() {
    static const auto fields = KindFields<BlockBreaking>().Int("type", &BlockBreaking::type).Range(0, 2);
    return fields;
}

std::vector<PropertySpec> Properties() {
    std::vector<PropertySpec> specs = Fields().Specs();
    // Not a field of the component: it decides which component is made, so Build reads it by name.
    specs.push_back(PropertySpec::String("content", "none"));
    return specs;
}

bool Build(LevelContext& level, const PlacedObject& placed, std::string& error) {
    const std::string& content = placed.String("content");
    // Tested before anything is created, so a rejected object leaves nothing behind in the scene.
    if (content != "none" && content != "life" && content != "shield" && content != "gems") {
        error = "property \"content\" is \"" + content + "\"; it is none, life, shield or gems";
        return false;
    }
    Scene& scene = level.scene();
    GameObject& group = BlockParts::Group(level, placed.object().position, "blockGroup");
    GameObject& block = BlockParts::Block(scene, group);
    BlockBreaking* component = nullptr;
    if (content == "life") {
        auto& life = block.Add<BlockLife>();
        // Made under the group, beside the block, so hiding the block does not hide the released
        // pickup.
        life.life = Ref<GameObject>(&ReleasedPickups::Life(scene, group, {0.0f, 0.0f}));
        component = &life;
    } else if (content == "shield") {
        auto& shield = block.Add<BlockShield>();
        shield.shield = Ref<GameObject>(&ReleasedPickups::Shield(scene, group, {0.0f, 0.0f}));
        component = &shield;
    } else {
        // Covers none and gems alike; the gems wait until the pieces they hang on exist.
        component = &block.Add<BlockBreaking>();
    }
    // One table serves all three components, since BlockLife and BlockShield derive from
    // BlockBreaking.
    Fields().Apply(placed, *component);
    BlockParts::HeadTrigger(scene, block, *component);
    component->blocks = BlockParts::Pieces(scene, group);
    if (content == "gems")
        for (const Ref<GameObject>& piece : component->blocks) {
            // Inactive under an inactive piece: not in the level's gem count.
            GameObject& gem = scene.Create("brickGem", piece.get());
            gem.Add<SpriteRenderer>(Sprite::Load("sprites/pickups/gem.svg"), PickupLook::FlyingGemSortingOrder);
            gem.Add<WakeUp>();
            gem.Add<CoinBrickPick>();
            gem.SetActive(false);
            component->gems.emplace_back(&gem);
        }
    return true;
}
}  // namespace

ObjectKind BlockKind::Kind() { return {"Block", Properties(), Build}; }

}  // namespace hop
