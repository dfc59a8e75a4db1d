#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameServices.hpp"
#include "core/GameObjects.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/ui/UiButton.hpp"
#include "game/GameContext.hpp"
#include "game/LevelTemplate.hpp"
#include "levels/KindRegistry.hpp"
#include "levels/LevelContext.hpp"
#include "player/playerLife.hpp"
#include "support/EngineFixture.hpp"
#include "support/TerrainRows.hpp"

namespace hop::test {

// A whole level scene as the game builds it (the template's player, HUD,
// sounds and activation) over terrain rows, with objects placed through the
// registered kinds, stepped one physics step per frame.
class GameLevelFixture : public EngineFixture {
protected:
    struct Place {
        std::string kind;
        Vec2 at;  // the centre of the object's cell (the map's point)
        MapProperties properties = {};
        Vec2 size = {0.0f, 0.0f};  // a rectangle's size; none for a point
        // A polyline's points in world units (a polygon's with `closed`).
        std::vector<Vec2> points = {};
        bool closed = false;
    };

    GameLevelFixture() : store(SettingsStore::Open(":memory:")), context(store.get()) {
        services = std::make_unique<GameServices>(*engine);
    }
    ~GameLevelFixture() override {
        // The services leave the engine before it goes: their systems are
        // unplugged from it.
        services.reset();
        engine.reset();
    }

    // Bottom terrain row spans y 0 to 1 unless `origin` moves it.
    // The scene is "Level" + `levelNumber` (its theme follows from it).
    void LoadLevel(const std::vector<std::string>& rows, std::vector<Place> objects, Vec2 origin = {0.0f, 0.0f}) {
        Load("Level" + std::to_string(levelNumber), [&](Scene& s) {
            TiledMap map;
            LevelContext level(s, map, levelNumber);
            std::string error;
            ASSERT_TRUE(LevelTemplate::Build(level, error)) << error;
            TerrainRows::Build(s, rows, origin);
            map.objects.reserve(objects.size());
            for (const Place& p : objects) {
                MapObject& m = map.objects.emplace_back();
                m.kind = p.kind;
                m.position = p.at;
                m.properties = p.properties;
                m.size = p.size;
                m.points = p.points;
                m.closedPath = p.closed;
                m.id = static_cast<int>(map.objects.size());
                const ObjectKind* kind = context.kinds().Find(p.kind);
                ASSERT_NE(kind, nullptr) << p.kind;
                MapProperties values;
                ASSERT_TRUE(KindRegistry::Check(*kind, m, values, error)) << error;
                ASSERT_TRUE(kind->build(level, PlacedObject(m, std::move(values)), error)) << error;
            }
            if (extraBuild) extraBuild(level);
            for (auto& finish : level.finishers) finish(level);
        });
        playerObject = GameObjects::Instance->Player.get();
        life = playerObject->Get<playerLife>();
        body = playerObject->Get<Rigidbody>();
    }

    static MapProperty Float(double v) {
        MapProperty p;
        p.type = MapProperty::Type::Float;
        p.floatValue = v;
        return p;
    }
    static MapProperty Int(long long v) {
        MapProperty p;
        p.type = MapProperty::Type::Int;
        p.intValue = v;
        p.floatValue = static_cast<double>(v);
        return p;
    }

    void Steps(int n) { Frames(n, Time::FixedDeltaTime); }
    template <class F>
    int StepUntil(F done, int limit = 1000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Steps(1);
        }
        ADD_FAILURE() << "condition not reached in " << limit << " steps";
        return limit;
    }
    // The n-th object of that name, in creation order.
    GameObject* Named(const std::string& name, int n = 0) {
        int seen = 0;
        for (const auto& o : engine->scene().objects())
            if (o->name() == name && seen++ == n) return o.get();
        return nullptr;
    }
    // The HUD's buttons by name ("left", "right", "jump", "shoot").
    void Press(const char* button) { Named(button)->Get<UiButton>()->FirePress(); }
    void Release(const char* button) { Named(button)->Get<UiButton>()->FireRelease(); }
    void Click(const char* button) { Named(button)->Get<UiButton>()->FireClick(); }
    // Puts the player somewhere with its feet at `feet`, standing still.
    void PlacePlayer(Vec2 feet) {
        playerObject->SetPosition({feet.x, feet.y + 0.75f});
        body->SetVelocity({0.0f, 0.0f});
    }

    // Run while the level is built, after the placed objects: a test's own
    // additions (a map tile layer, say).
    std::function<void(LevelContext&)> extraBuild;

    int levelNumber = 1;  // set before LoadLevel for another theme
    std::unique_ptr<SettingsStore> store;
    GameContext context;  // the game's kinds; the store as the settings
    std::unique_ptr<GameServices> services;
    GameObject* playerObject = nullptr;
    playerLife* life = nullptr;
    Rigidbody* body = nullptr;
};

}  // namespace hop::test
