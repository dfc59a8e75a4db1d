#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "boosts/ShieldController.hpp"
#include "core/CollisionMatrix.hpp"
#include "core/Layers.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/GameOverController.hpp"
#include "game/GameContext.hpp"
#include "hazards/DamageTrigger.hpp"
#include "player/PlayerFixture.hpp"
#include "player/playerDieAnimation.hpp"
#include "ui/BoostButtons.hpp"

namespace hop::test {

// A flat level with the game's layer matrix, the progress store on a fresh
// in-memory settings store, the lives and boost HUD wired to the player,
// and hurting objects placed off to the side: a test moves the player into
// them once the scene is set up.
class LivesFixture : public PlayerFixture {
protected:
    static constexpr Vec2 Start{5.0f, 1.0f + FootOffset};  // standing on the floor
    static constexpr float HazardX = 30.0f;                // hazards' column, away from the start
    static constexpr float PitX = 50.0f;                   // the death zone's column

    LivesFixture() {
        store = SettingsStore::Open(":memory:");
        context.emplace(store.get());
        world.SetLayerMatrix(CollisionMatrix::Build());
    }
    ~LivesFixture() override {
        engine.reset();
        context.reset();
    }

    // `hazards` damage triggers stacked on one spot, and a death zone.
    void LoadLives(int hazards = 1) {
        Load("Level1", [&](Scene& s) {
            auto& registry = s.Create("Level").Add<GameObjects>();
            s.Create("PlayerInfo").Add<PlayerInfo>();
            SoundManager::CreateAudio(s.Create("Audio"));
            TerrainRows::Build(s, Floor());
            GameObject& canvas = s.Create("GameScreen");
            canvas.Add<Canvas>();
            hud = BoostButtons::Build(s, canvas);
            GameObject& p = PlayerAssembly::Create(s, Start, nullptr, nullptr, nullptr);
            registry.Player = &p;
            BoostButtons::Wire(p, hud);
            for (int i = 0; i < hazards; ++i) {
                GameObject& h = s.Create("DamageTrigger");
                h.SetLayer(Layers::Enemy);
                h.SetPosition({HazardX, Start.y});
                h.Add<BoxCollider>(Vec2{1.0f, 1.0f}).SetTrigger(true);
                h.Add<DamageTrigger>();
            }
            GameObject& pit = s.Create("DeathZone");
            pit.SetLayer(Layers::Pick);
            pit.SetPosition({PitX, Start.y});
            pit.Add<BoxCollider>(Vec2{1.0f, 1.0f}).SetTrigger(true);
            pit.Add<playerDieAnimation>();
        });
        playerObject = engine->scene().Find("player");
        life = playerObject->Get<playerLife>();
        shield = playerObject->Get<ShieldController>();
        gameOver = playerObject->Get<GameOverController>();
        body = playerObject->Get<Rigidbody>();
        sprite = playerObject->Get<SpriteRenderer>();
        bubble = playerObject->FindChild(GameObjects::BubbleName);
        info = PlayerInfo::Instance.get();
        Steps(2);  // set-ups done, the player standing
    }

    // Puts the player into the hurting objects; their entry follows the next step.
    void IntoHazards() {
        playerObject->SetPosition({HazardX, Start.y});
        Steps(1);
    }
    void AwayFromHazards() { playerObject->SetPosition(Start); }
    void Tap(BoostType type) { hud.buttons[static_cast<size_t>(type)]->FireClick(); }
    // Steps until the game clock reaches `t` seconds.
    void StepTo(double t) {
        while (Time::Now() + 1e-9 < t) Steps(1);
    }

    static bool PlayerEnemyContacts() { return Physics::GetLayerCollision(Layers::Player, Layers::Enemy); }
    bool Unstoppable() const { return shield->boostState == ShieldController::ShieldState::UNSTOPPABLE; }
    bool Shielded() const { return shield->boostState == ShieldController::ShieldState::SHIELD; }
    float HeartAlpha(int k) const { return hud.hearts[static_cast<size_t>(k)]->color.a; }
    GameObject* EmptyIndicator(BoostType type) const {
        return hud.buttons[static_cast<size_t>(type)]->gameObject().GetChild(Boost::EmptyIndicatorIndex);
    }
    const UiText& Label(BoostType type) const { return *hud.texts[static_cast<size_t>(type)]; }

    std::unique_ptr<SettingsStore> store;

    std::optional<GameContext> context;  // uses the store as the settings
    BoostButtons::Hud hud;
    ShieldController* shield = nullptr;
    GameOverController* gameOver = nullptr;
    SpriteRenderer* sprite = nullptr;
    GameObject* bubble = nullptr;
    PlayerInfo* info = nullptr;
};

}  // namespace hop::test
