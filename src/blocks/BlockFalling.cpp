/*
 * Crumbles a brick in stages while the player stands on it, and bursts it on a hit from the player
 * or a pineapple. OnSetup caches the renderer and the player and paints the art. OnStep then
 * measures whether the player stands here and lets CalculateStaying act on timeOnBrick before
 * adding the step. spriteIndex holds the stage shown and gates the next one. A hit skips the
 * stages and uses BlockBreaking's shared push and removal.
 */
#include "blocks/BlockFalling.hpp"

#include "areas/SpecialThemeController.hpp"
#include "blocks/BlockBreaking.hpp"
#include "blocks/BlocksController.hpp"
#include "boosts/Bullet.hpp"
#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "core/ThemeController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "player/playerJump.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void BlockFalling::OnSetup() {
    blockRenderer = gameObject().Get<SpriteRenderer>();
    // Needs blockRenderer from the line above, as ShowStage paints through it.
    SetThemeSprite();
    hitted = false;
    spriteIndex = 0;
    timeOnBrick = 0.0f;
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* p = registry->Player.get()) {
            player = p->Get<playerJump>();
            playerTransform = Ref<GameObject>(p);
        }
}

void BlockFalling::SetThemeSprite() {
    // Always the level's own theme, even inside a special area.
    const Vec2 at = gameObject().position();
    theme = static_cast<int>(SpecialThemeController::ThemeAt(at.x, at.y));
    BlocksController* sprites = BlocksController::Instance.get();
    if (!sprites) return;
    ShowStage(0);
    // Pieces and crumbs share the theme's four piece sprites: in theme 2 they start at 8, and
    // crumb 0 looks like piece 0.
    const int first = theme * BlocksController::PiecesPerBlock;
    auto paint = [&](const std::vector<Ref<GameObject>>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            if (GameObject* o = list[i].get())
                if (auto* r = o->Get<SpriteRenderer>())
                    r->sprite = sprites->GetBreakingBlockSprite(first + static_cast<int>(i));
    };
    paint(blocks);
    paint(blocksFalling);
}

void BlockFalling::ShowStage(int stage) {
    BlocksController* sprites = BlocksController::Instance.get();
    // Four stages per theme: stage 2 in theme 3 is sprite 3 * 4 + 2 = 14.
    if (sprites && blockRenderer)
        blockRenderer->sprite = sprites->GetFallingBlockSprite(theme * BlocksController::FallingStages + stage);
}

void BlockFalling::OnStep() {
    const GameObject* p = playerTransform.get();
    // playerTransform is tested before player, a plain pointer taken from that same object. A
    // player in the air adds no time.
    if (!p || !player || !player->isGrounded) return;
    const Vec2 feet = p->position() - Vec2{0.0f, FeetBelow};
    // Length covers both axes: with the point 0.5 above the centre, the player counts up to about
    // 0.56 to either side.
    if ((gameObject().position() - feet).Length() >= StandingDistance) return;
    if (SoundManager* sounds = SoundManager::Instance.get())
        if (AudioSource* crumble = sounds->BlockFalling.get(); crumble && !crumble->IsPlaying())
            SoundManager::PlaySound(crumble);
    CalculateStaying();
    timeOnBrick += static_cast<float>(Time::FixedDeltaTime);
}

// Runs at most one branch per call. spriteIndex keeps the stages in order even after a long step:
// with 0.8 s on the clock and stage 1 showing, this call cracks to 2, the next to 3, and the one
// after gives way.
void BlockFalling::CalculateStaying() {
    // Tested before the time grows: stage 1 shows in the landing step.
    auto crack = [&](int stage) {
        // The crumb of the stage being left: crumbs 0, 1, 2 for stages 1, 2, 3.
        const auto shed = static_cast<size_t>(spriteIndex);
        if (shed < blocksFalling.size())
            if (GameObject* crumb = blocksFalling[shed].get()) crumb->SetActive(true);
        ShowStage(stage);
        spriteIndex = stage;
    };
    // The exact comparison works because timeOnBrick is set to 0 on set-up and raised only after
    // this call, so it holds in the first step of standing.
    if (timeOnBrick == CrackTimes[0])
        crack(1);
    else if (timeOnBrick > CrackTimes[1] && spriteIndex == 1)
        crack(2);
    else if (timeOnBrick > CrackTimes[2] && spriteIndex == 2)
        crack(3);
    else if (timeOnBrick > GiveWayTime) {
        // It gives way: the upper pieces drop straight down, nothing else.
        for (size_t i = 2; i < blocks.size() && i < 4; ++i)
            if (GameObject* piece = blocks[i].get()) piece->SetActive(true);
        if (BlocksController* controller = BlocksController::Instance.get()) ++controller->blocksBroken;
        gameObject().SetActive(false);
    }
}

void BlockFalling::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() == GameObjects::PlayerName)
        CollisionPlayerNew(other);
    else if (other.gameObject().CompareTag(Bullet::Tag))
        CollisionWithAnanas(other);
}

void BlockFalling::CollisionPlayerNew(Collider& other) {
    AddForceToBlocks();
    BlockBreaking::StopPlayer(other.gameObject());
    BlockBreaking::Vanish(gameObject());
}

void BlockFalling::CollisionWithAnanas(Collider&) {
    // The bullet's own once-only flag is not consulted: a pineapple that
    // broke a block can still burst a falling one.
    if (hitted) return;
    hitted = true;
    AddForceToBlocks();
    BlockBreaking::Vanish(gameObject());
}

// The same burst as BlockBreaking's, without gems; the crumbs get no push.
void BlockFalling::AddForceToBlocks() {
    if (GameObject* group = gameObject().parent())
        if (auto* wake = group->Get<WakeUp>()) wake->finishedForever = true;
    factor = BlockBreaking::BreakFactor;
    BlockBreaking::PushPieces(blocks, factor);
    if (BlocksController* controller = BlocksController::Instance.get()) ++controller->blocksBroken;
}

}  // namespace hop
