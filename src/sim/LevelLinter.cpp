#include "sim/LevelLinter.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/GameServices.hpp"
#include "core/SceneLoader.hpp"
#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "game/GameContext.hpp"
#include "levels/LevelLoader.hpp"
#include "levels/PathHolder.hpp"
#include "levels/TiledMap.hpp"

namespace hop {
namespace {
std::string Fmt(float v);

// Fire balls wake and sleep in rows exactly 1.0 apart; neighbours that are
// nearly so were surely meant as one row, yet each would wake on its own.
void CheckFireBallRows(const TiledMap& map, std::vector<LevelLinter::Finding>& out) {
    constexpr float Near = 0.1f;  // world units from the exact spacing
    std::vector<float> xs;
    for (const MapObject& o : map.objects)
        if (o.kind == "FireBall") xs.push_back(o.position.x);
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i) {
        const float gap = xs[i] - xs[i - 1];
        if (gap != 1.0f && std::fabs(gap - 1.0f) < Near)
            out.push_back({false, map.path + ": fire balls at x " + Fmt(xs[i - 1]) + " and " + Fmt(xs[i]) +
                                      " are almost 1.0 apart; a row is woken as one only at exactly 1.0"});
    }
}
constexpr float PlatformHalfWidth = 1.5f;  // world units: path and descending platforms are 3 wide
constexpr float RoomBottom = 10.0f;        // special rooms lie above this height

std::string Fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// The tops one can stand on in each column of the map: the top edge of a
// solid tile with an empty tile above it, on any terrain layer.
// solid[col][row], row 0 at the top: a tile on any terrain layer.
std::vector<std::vector<bool>> SolidCells(const TiledMap& map) {
    std::vector<std::vector<bool>> solid(map.width, std::vector<bool>(map.height, false));
    for (const MapTileLayer& layer : map.tileLayers) {
        auto it = layer.properties.find("layer");
        if (it == layer.properties.end() || it->second.stringValue == "Decoration") continue;
        for (int row = 0; row < layer.height && row < map.height; ++row)
            for (int col = 0; col < layer.width && col < map.width; ++col)
                if (layer.tiles[static_cast<size_t>(row) * layer.width + col] != 0) solid[col][row] = true;
    }
    return solid;
}

std::vector<std::vector<float>> Surfaces(const TiledMap& map) {
    const auto solid = SolidCells(map);
    std::vector<std::vector<float>> tops(map.width);
    for (int col = 0; col < map.width; ++col)
        for (int row = 0; row < map.height; ++row)
            // A special room's terrain (y 10 to 22) is a detour, never the path.
            if (solid[col][row] && (row == 0 || !solid[col][row - 1]) && map.originY - row < RoomBottom)
                tops[col].push_back(map.originY - row);
    // Moving and sinking platforms: a top wherever the platform comes, 1.5
    // either side of its centre.
    auto addTop = [&](float fromX, float toX, float top) {
        const int first = static_cast<int>(std::floor(fromX - PlatformHalfWidth - map.originX));
        const int last = static_cast<int>(std::ceil(toX + PlatformHalfWidth - map.originX)) - 1;
        for (int col = std::max(first, 0); col <= last && col < map.width; ++col) tops[col].push_back(top);
    };
    for (const MapObject& o : map.objects) {
        if (o.kind == "DescendingPlatform") addTop(o.position.x, o.position.x, o.position.y + 0.5f);
        if (o.kind != "PathPlatform") continue;
        const size_t n = o.points.size();
        for (size_t i = 0; i < n; ++i) {
            const Vec2 a = o.points[i];
            const Vec2 b = o.points[(i + 1) % n];
            addTop(a.x, a.x, a.y);  // the marker is the platform's top
            if (a.y == b.y && (i + 1 < n || o.closedPath)) addTop(std::min(a.x, b.x), std::max(a.x, b.x), a.y);
        }
    }
    return tops;
}
}  // namespace

void LevelLinter::CheckPath(const TiledMap& map, std::vector<Finding>& out) {
    const MapObject* start = nullptr;
    const MapObject* finish = nullptr;
    for (const MapObject& o : map.objects) {
        if (o.kind == "PlayerStart") start = &o;
        if (o.kind == "Finish") finish = &o;
    }
    if (!start || !finish) return;  // reported by the counts
    if (finish->position.x <= start->position.x)
        out.push_back({true, map.path + ": the finish (x " + Fmt(finish->position.x) + ") is not right of the start"});
    const auto tops = Surfaces(map);
    auto column = [&](float x) { return static_cast<int>(std::floor(x - map.originX)); };
    // The feet start on the surface under the marker.
    float feet = start->position.y - 1.25f;
    int gap = 0;
    float gapFrom = feet;
    const int first = column(start->position.x), last = column(finish->position.x);
    // A special area's two passages carry the path from the entrance to the
    // inside landing and from the inside exit to the outside landing, where
    // the player comes up 2.4 above the marker (its feet 0.75 below that).
    // A room is a detour the path need not take.
    struct Passage {
        int from, to;
        float feet;
    };
    std::vector<Passage> passages;
    for (const MapObject& o : map.objects)
        if (o.kind == "SpecialArea" && o.points.size() == 4)
            for (int k : {0, 2})
                passages.push_back({column(o.points[k].x), column(o.points[k + 1].x), o.points[k + 1].y + 1.65f});
    for (int col = std::max(first, 0); col <= last && col < map.width; ++col) {
        const float x = map.originX + col;
        // Of this column's surfaces, the one the path most plausibly takes:
        // the lowest one within climbing reach, else the nearest below.
        const float height = gap > 0 ? gapFrom : feet;
        float best = NAN;
        for (float t : tops[col])
            if (t <= height + MaxClimb + 1e-3f && t > -7.0f &&
                (std::isnan(best) || std::fabs(t - height) < std::fabs(best - height)))
                best = t;
        if (std::isnan(best)) {
            bool wall = false;
            for (float t : tops[col])
                if (t > height + MaxClimb) wall = true;
            if (wall) {
                out.push_back({true, map.path + ": at x " + Fmt(x) + " a wall rises more than " + Fmt(MaxClimb) +
                                         " above the path (no jump reaches over it)"});
                return;
            }
            if (gap == 0) gapFrom = feet;
            ++gap;
            continue;
        }
        const float rise = best - height;
        if (gap > 0) {
            if (gap > MaxGap)
                out.push_back({true, map.path + ": a gap of " + std::to_string(gap) + " tiles before x " + Fmt(x) +
                                         " is wider than any jump reaches (" + std::to_string(MaxGap) + ")"});
            else if (gap > EasyGap)
                out.push_back({false, map.path + ": a gap of " + std::to_string(gap) + " tiles before x " + Fmt(x) +
                                          " needs a double jump"});
            gap = 0;
        }
        if (rise > MaxClimb + 1e-3f)
            out.push_back(
                {true, map.path + ": at x " + Fmt(x) + " a ledge of " + Fmt(rise) + " is higher than any jump"});
        else if (rise > EasyClimb + 1e-3f)
            out.push_back({false, map.path + ": at x " + Fmt(x) + " a ledge of " + Fmt(rise) + " needs a double jump"});
        feet = best;
        for (const Passage& p : passages)
            if (p.from == col && p.to > col) {
                col = p.to - 1;
                feet = p.feet;
                break;
            }
    }
}

void LevelLinter::CheckBlocks(const TiledMap& map, std::vector<Finding>& out) {
    auto solid = SolidCells(map);
    auto cellOf = [&](const MapObject& o, int& col, int& row) {
        col = static_cast<int>(std::floor(o.position.x - map.originX));
        row = static_cast<int>(std::floor(map.originY - o.position.y));
        return col >= 0 && col < map.width && row >= 0 && row < map.height;
    };
    // Blocks of either kind cover the cell they sit in.
    for (const MapObject& o : map.objects) {
        int col, row;
        if ((o.kind == "Block" || o.kind == "FallingBlock") && cellOf(o, col, row)) solid[col][row] = true;
    }
    for (const MapObject& o : map.objects) {
        int col, row;
        if (o.kind != "Block" || !cellOf(o, col, row)) continue;
        const std::string where = map.path + ": the block (object " + std::to_string(o.id) + ") at x " +
                                  Fmt(o.position.x) + ", y " + Fmt(o.position.y);
        if (row + 1 < map.height && solid[col][row + 1]) {
            out.push_back(
                {true, where + " has something solid right under it: no head can reach the strip that breaks it"});
            continue;
        }
        for (int below = row + 1; below < map.height; ++below) {
            if (!solid[col][below]) continue;
            const float headroom = static_cast<float>(below - row - 1);
            if (headroom < MinBlockHeadroom)
                out.push_back({true, where + " has its bottom " + Fmt(headroom) +
                                         " above the floor under it; it needs " + Fmt(MinBlockHeadroom) +
                                         " to be hit from below"});
            break;
        }
    }
}

void LevelLinter::CheckBossArenas(const TiledMap& map, std::vector<Finding>& out) {
    static const std::set<std::string> bosses = {"RedDragon", "BlueDragon", "FlyingDragon", "Gorilla", "Golem"};
    // The bosses hit only by pineapples need a supply in their arena.
    static const std::set<std::string> shotOnly = {"FlyingDragon", "Golem"};
    auto inside = [](const MapObject& arena, const MapObject& o) {
        return std::fabs(o.position.x - arena.position.x) <= arena.size.x * 0.5f &&
               std::fabs(o.position.y - arena.position.y) <= arena.size.y * 0.5f;
    };
    std::vector<const MapObject*> arenas;
    for (const MapObject& o : map.objects)
        if (o.kind == "BossArena") arenas.push_back(&o);
    if (arenas.size() > 1)
        out.push_back(
            {true, map.path + ": " + std::to_string(arenas.size()) + " boss arenas; a level has at most one"});
    for (const MapObject* arena : arenas) {
        int held = 0, pineapples = 0;
        bool needsPineapples = false;
        for (const MapObject& o : map.objects) {
            if (!inside(*arena, o)) continue;
            if (bosses.count(o.kind)) {
                ++held;
                needsPineapples = needsPineapples || shotOnly.count(o.kind);
            }
            pineapples += o.kind == "BossPineapple";
        }
        const std::string where = map.path + ": boss arena (object " + std::to_string(arena->id) + ")";
        if (held != 1)
            out.push_back({true, where + " holds " + std::to_string(held) + " bosses; it needs exactly one"});
        if (needsPineapples && pineapples == 0)
            out.push_back({true, where + ": its boss is hurt only by pineapples and the arena has no BossPineapple"});
    }
    for (const MapObject& o : map.objects) {
        if (!bosses.count(o.kind)) continue;
        const bool held = std::any_of(arenas.begin(), arenas.end(), [&](const MapObject* a) { return inside(*a, o); });
        if (!held)
            out.push_back({true, map.path + ": " + o.kind + " (object " + std::to_string(o.id) +
                                     ") stands in no BossArena: nothing would wake it or open the way on"});
    }
}

std::vector<LevelLinter::Finding> LevelLinter::Lint(const std::string& path) {
    std::string error;
    auto map = TiledMap::Load(path, error);
    if (!map) return {{true, error}};
    return LintMap(*map);
}

std::vector<LevelLinter::Finding> LevelLinter::LintText(const std::string& text, const std::string& path) {
    std::string error;
    auto map = TiledMap::Parse(text, path, error);
    if (!map) return {{true, error}};
    return LintMap(*map);
}

std::vector<LevelLinter::Finding> LevelLinter::LintMap(const TiledMap& parsed) {
    std::vector<Finding> out;
    std::string error;
    const TiledMap* map = &parsed;
    const std::string& path = parsed.path;
    int starts = 0, finishes = 0, deathZones = 0, gems = 0, chests = 0;
    for (const MapObject& o : map->objects) {
        starts += o.kind == "PlayerStart";
        finishes += o.kind == "Finish";
        deathZones += o.kind == "DeathZone";
        gems += o.kind == "Gem";
        chests += o.kind == "Chest";
    }
    // The stars count gems against those placed and chests against three.
    if (gems < 1) out.push_back({true, path + ": no gems; a level places at least one"});
    if (chests != 3) out.push_back({true, path + ": " + std::to_string(chests) + " chests; a level has three"});
    if (starts != 1)
        out.push_back({true, path + ": " + std::to_string(starts) + " start markers (PlayerStart); a level has one"});
    if (finishes != 1) out.push_back({true, path + ": " + std::to_string(finishes) + " finishes; a level has one"});
    if (deathZones < 1) out.push_back({true, path + ": no death zone; a fall would never end the run"});
    CheckPath(*map, out);
    CheckBlocks(*map, out);
    CheckFireBallRows(*map, out);
    // A diagonal leg would be flown horizontally and then jumped up or down
    // in one step.
    for (const MapObject& o : map->objects) {
        if (o.kind != "PathPlatform" && o.kind != "Saw") continue;
        const std::string leg = PathHolder::CheckLegs(o);
        if (!leg.empty())
            out.push_back({true, path + ": object " + std::to_string(o.id) + " (" + o.kind + "): " + leg +
                                     "; neighbouring points must share x or y"});
    }
    CheckBossArenas(*map, out);

    // It must build as the game builds it: kinds, properties, the template.
    Time::ResetForTests();
    auto store = SettingsStore::Open(":memory:");
    std::optional<GameContext> context(std::in_place, store.get());
    {
        Engine engine;
        GameServices services(engine);
        context->RegisterScenes(engine);
        const LevelLoader::Setup setup = context->LevelSetup();
        engine.RegisterScene(
            "Level1", [map, setup](Scene& s, std::string& e) { return LevelLoader::BuildMap(s, *map, 1, setup, e); });
        if (!engine.LoadSceneNow("Level1", &error))
            out.push_back({true, error});
        else if (!engine.Find("cameraZone"))
            out.push_back({true, path + ": the level has no camera zone"});
    }
    context.reset();
    return out;
}

}  // namespace hop
