/*
 * Turns a map object's points into scene objects: a holder under the level root at the object's
 * position, then one child of that holder per point. The leg check works on the map data alone and
 * needs no scene.
 */
#include "levels/PathHolder.hpp"

#include <cstdio>

#include "engine/Scene.hpp"
#include "levels/LevelContext.hpp"
#include "levels/TiledMap.hpp"

namespace hop {

GameObject& PathHolder::Create(LevelContext& level, const MapObject& object, const char* kind) {
    const std::string name = object.name.empty() ? std::string(kind) + std::to_string(object.id) : object.name;
    GameObject& holder = level.scene().Create(name, level.levelRoot);
    holder.SetPosition(object.position);
    return holder;
}

void PathHolder::AddMarkers(LevelContext& level, GameObject& holder, const MapObject& object) {
    for (const Vec2& p : object.points) level.scene().Create("waypoint", &holder).SetPosition(p);
}

std::string PathHolder::CheckLegs(const MapObject& object) {
    const size_t n = object.points.size();
    // Four points make 3 legs when open and 4 when closed, the last leading back to point 0
    // through the modulo. With no points n - 1 wraps to a huge value, and the n >= 2 test keeps
    // the loop from starting.
    const size_t legs = object.closedPath ? n : n - 1;
    for (size_t i = 0; n >= 2 && i < legs; ++i) {
        const Vec2 a = object.points[i];
        const Vec2 b = object.points[(i + 1) % n];
        if (a.x == b.x || a.y == b.y) continue;
        char buf[160];
        std::snprintf(buf, sizeof buf, "the leg from (%g, %g) to (%g, %g) is neither horizontal nor vertical", a.x, a.y,
                      b.x, b.y);
        return buf;
    }
    return "";
}

}  // namespace hop
