/*
 * Dresses a brick for its theme and bursts it on a hit from the player or a pineapple. OnSetup
 * paints the block and its hidden pieces in advance. OnTriggerEnter sorts the hits; both kinds go
 * through AddForceToBlocks, which releases the pieces and gems, and end in Vanish, which hides the
 * block. The player's hit also stops the player in between. The static helpers keep no state of
 * their own, so the falling block uses them too.
 */
#include "blocks/BlockBreaking.hpp"

#include "areas/SpecialThemeController.hpp"
#include "blocks/BlocksController.hpp"
#include "boosts/Bullet.hpp"
#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "core/ThemeController.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "world/WakeUp.hpp"

namespace hop {

namespace {
constexpr int PearlType = 2;
// Sideways and upward parts of the one push per piece: lower left, lower
// right, upper left, upper right.
Vec2 PieceForce(size_t piece, float factor) {
    // With the break factor 14 the sideways part is 16, negative for the even, left pieces; the
    // upward part is 129.5 for the lower two and 140 for the upper two.
    const float side = (piece % 2 == 0 ? -1.0f : 1.0f) * (factor + 2.0f);
    return {side, factor * (piece < 2 ? 9.25f : 10.0f)};
}
}  // namespace

void BlockBreaking::OnSetup() {
    BlocksController* sprites = BlocksController::Instance.get();
    if (!sprites) return;
    // Inside a special area the block takes the SPECIAL look; elsewhere, and
    // in a level without areas, the level's own theme.
    const Vec2 at = gameObject().position();
    const int t = static_cast<int>(SpecialThemeController::ThemeAt(at.x, at.y));
    auto* own = gameObject().Get<SpriteRenderer>();
    // The pearl look has one sprite per theme, shared by block and pieces. Type 2 must not reach
    // the index below, where it would pick the next theme's first look.
    if (type == PearlType) {
        if (own) own->sprite = sprites->GetSedefBlockSprite(t);
        for (const Ref<GameObject>& piece : blocks)
            if (GameObject* p = piece.get())
                if (auto* r = p->Get<SpriteRenderer>()) r->sprite = sprites->GetSedefBlockSprite(t);
        return;
    }
    // Two looks per theme: type 1 in theme 3 is sprite 1 + 3 * 2 = 7.
    if (own) own->sprite = sprites->GetBlockSprite(type + t * BlocksController::BlockLooks);
    for (size_t p = 0; p < blocks.size(); ++p)
        if (GameObject* piece = blocks[p].get())
            if (auto* r = piece->Get<SpriteRenderer>())
                r->sprite = sprites->GetBreakingBlockSprite(t * BlocksController::PiecesPerBlock + static_cast<int>(p));
}

void BlockBreaking::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() == GameObjects::PlayerName)
        CollisionPlayerNew(other);
    else if (other.gameObject().CompareTag(Bullet::Tag))
        CollisionWithAnanas(other);
}

void BlockBreaking::CollisionPlayerNew(Collider& other) {
    AddForceToBlocks();
    StopPlayer(other.gameObject());
    Vanish(gameObject());
}

void BlockBreaking::CollisionWithAnanas(Collider& other) {
    Bullet* bullet = other.gameObject().Get<Bullet>();
    // The block's own flag stops a second pineapple from counting it again. A tagged object
    // without a Bullet component still breaks the block.
    if (hitted || (bullet && bullet->hittedBlock)) return;
    // One pineapple breaks one block; the pool clears its flag on reuse.
    hitted = true;
    if (bullet) bullet->hittedBlock = true;
    AddForceToBlocks();
    Vanish(gameObject());
}

void BlockBreaking::AddForceToBlocks() {
    if (GameObject* group = gameObject().parent())
        if (auto* wake = group->Get<WakeUp>()) wake->finishedForever = true;
    factor = BreakFactor;
    PushPieces(blocks, factor);
    // Comes after PushPieces, which has activated the pieces the gems ride on.
    for (const Ref<GameObject>& gem : gems)
        if (GameObject* g = gem.get()) g->SetActive(true);
    if (BlocksController* controller = BlocksController::Instance.get()) ++controller->blocksBroken;
}

void BlockBreaking::PushPieces(const std::vector<Ref<GameObject>>& pieces, float factor) {
    for (size_t p = 0; p < pieces.size(); ++p) {
        GameObject* piece = pieces[p].get();
        if (!piece) continue;
        piece->SetActive(true);
        if (auto* rb = piece->Get<Rigidbody>()) rb->AddForce(PieceForce(p, factor));
    }
}

void BlockBreaking::StopPlayer(GameObject& player) {
    if (auto* rb = player.Get<Rigidbody>()) {
        // Both parts are cleared, so the sideways speed is lost as well as the rise.
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetGravityScale(PlayerGravityScale);
    }
    if (auto* animator = player.Get<Animator>()) {
        animator->SetBool("falling", true);
        animator->SetBool("jumping", false);
    }
}

void BlockBreaking::Vanish(GameObject& block) {
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->BlockBreaking.get());
    block.SetActive(false);
}

}  // namespace hop
