/*
 * Describes the "PlayerStart" object to the level loader: Build creates it under the level root at
 * the placed position, and the PlayerStartCoordinates component added there does the real work on
 * its own set-up.
 */
#include "player/PlayerStartKind.hpp"

#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "levels/LevelContext.hpp"
#include "player/PlayerStartCoordinates.hpp"

namespace hop {
namespace {
bool Build(LevelContext& level, const PlacedObject& placed, std::string&) {
    GameObject& o = level.scene().Create("PlayerStart", level.levelRoot);
    o.SetPosition(placed.object().position);
    o.Add<SpriteRenderer>(Sprite::Load("sprites/world/start_marker.svg"));
    o.Add<PlayerStartCoordinates>();
    level.placed.push_back(&o);
    return true;
}
}  // namespace

ObjectKind PlayerStartKind::Kind() { return {"PlayerStart", {}, Build}; }

}  // namespace hop
