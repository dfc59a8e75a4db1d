/*
 * Builds a special area or room from a four-point polyline: the shared builder checks the
 * placement, then creates the parent, its four markers and the theme component that reads them. A
 * failed check returns before anything is created, so a rejected placement leaves no objects
 * behind. The room variant differs in an extra height check, the default name and the component
 * type.
 */
#include "areas/SpecialAreaKind.hpp"

#include <cstdio>

#include "areas/SpecialTheme.hpp"
#include "areas/SpecialThemeController.hpp"
#include "areas/SpecialThemeOptional.hpp"
#include "core/Layers.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "levels/LevelContext.hpp"

namespace hop {
namespace {
// Same order as the polyline's points and as the child indices SpecialTheme reads in its set-up.
constexpr const char* MarkerNames[4] = {"entrance", "insideLanding", "insideExit", "outsideLanding"};
// The player rises this far from a landing marker before it stands.
constexpr float RiseHeight = SpecialThemeController::RiseSpeed * static_cast<float>(SpecialThemeController::RiseTime);

// The renderer of the level's ground tile layer: the first terrain object on
// the Ground layer that draws tiles.
TileMapRenderer* FindGround(LevelContext& level) {
    GameObject* root = level.levelRoot;
    if (!root) return nullptr;
    // A Ground object with no tile renderer among its direct children is passed over and the
    // search goes on.
    for (size_t i = 0; i < root->childCount(); ++i) {
        GameObject* o = root->GetChild(i);
        if (!o || o->layer() != Layers::Ground) continue;
        for (size_t k = 0; k < o->childCount(); ++k)
            if (auto* r = o->GetChild(k)->Get<TileMapRenderer>()) return r;
    }
    return nullptr;
}

bool InRoom(float y) { return y >= SpecialThemeOptional::RoomBottom && y <= SpecialThemeOptional::RoomTop; }
}  // namespace

bool SpecialAreaKind::Build(LevelContext& level, const PlacedObject& placed, std::string& error, bool room) {
    const MapObject& m = placed.object();
    if (m.points.size() != 4 || m.closedPath) {
        error =
            "a special area is a polyline of exactly four points: entrance, inside landing, inside exit, "
            "outside landing";
        return false;
    }
    for (const GameObject* o : level.placed)
        if (o && o->Get<SpecialTheme>()) {
            error = "a level holds at most one special area or room";
            return false;
        }
    const Vec2 landing = m.points[1], exit = m.points[2];
    // The inside camera zone spans from left of the landing to right of the exit, so the pair must
    // run left to right; equal x is rejected too.
    if (exit.x <= landing.x) {
        error = "the inside exit must lie right of the inside landing";
        return false;
    }
    // The landing is tested at standing height: rising at 2 units/s for 1.2 s adds 2.4, so a
    // marker at y 8 counts as 10.4. The exit is tested as placed.
    if (room && !(InRoom(landing.y + RiseHeight) && InRoom(exit.y))) {
        char buf[160];
        std::snprintf(
            buf, sizeof buf,
            "a special room's inside landing (standing at y %.2f) and exit (y %.2f) must lie within y 10 to 22",
            landing.y + RiseHeight, exit.y);
        error = buf;
        return false;
    }
    GameObject& o =
        level.scene().Create(m.name.empty() ? (room ? "SpecialRoom" : "SpecialArea") : m.name, level.levelRoot);
    o.SetPosition(m.points[0]);
    for (size_t i = 0; i < 4; ++i) {
        GameObject& marker = level.scene().Create(MarkerNames[i], &o);
        marker.SetPosition(m.points[i]);
        if (i == 0) marker.Add<SpriteRenderer>(Sprite::Load(ArrowSprite), ArrowSortingOrder);
    }
    SpecialTheme& area = room ? o.Add<SpecialThemeOptional>() : o.Add<SpecialTheme>();
    area.GroundTilemap = Ref<TileMapRenderer>(FindGround(level));
    // Recorded so that the scan above can find it when a later placement is built.
    level.placed.push_back(&o);
    return true;
}

ObjectKind SpecialAreaKind::Kind() {
    return {"SpecialArea", {}, [](LevelContext& level, const PlacedObject& placed, std::string& error) {
                return Build(level, placed, error, false);
            }};
}

}  // namespace hop
