/*
 * Takes a snapshot of the running game and turns it into text for traces and summaries. Read
 * gathers the boss, the player's components and two controllers into a Sample the caller owns.
 * Line and BossSummary work from that Sample alone, while HitsTaken goes back to the live player
 * for its tally. The plain char pointers in a Sample are set to string literals here, so a copied
 * Sample stays valid after the scene is gone.
 */
#include "sim/TraceProbe.hpp"

#include <cstdio>
#include <string_view>

#include "areas/SpecialThemeController.hpp"
#include "blocks/BlocksController.hpp"
#include "boosts/AnanasController.hpp"
#include "boosts/ShieldController.hpp"
#include "bosses/BossBaseMovement.hpp"
#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "flow/Scores.hpp"
#include "player/CollisionController.hpp"
#include "player/PlatformBase.hpp"
#include "player/Progress.hpp"
#include "player/TimeController.hpp"
#include "player/player.hpp"
#include "player/playerLife.hpp"

namespace hop {
namespace {
// A name as a JSON string's content: quotes, backslashes and control
// characters (a designer may type anything) become underscores.
std::string JsonSafe(const std::string& name) {
    // The cut at 120 bytes bounds how much of Line's fixed buffer a name can take; each later
    // replacement swaps one byte for one, so the length holds.
    std::string out = name.substr(0, 120);
    // The cast matters where char is signed: bytes from 0x80 up would be negative, fall below 0x20
    // and turn accented letters into underscores.
    for (char& c : out)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
    return out;
}
}  // namespace

namespace {
// The first boss that has an owner decides the result. With none, the sample is left as it came,
// so a fresh one keeps -1 and "absent".
void ReadBoss(TraceProbe::Sample& s) {
    for (BossBaseMovement* b : Registered<BossBaseMovement>::All()) {
        if (!b->owner()) continue;  // a kind's defaults, not in any scene
        s.bossHitsLeft = b->IsSetUp() ? b->toHit : b->numHit;
        // The order of these tests sets which word wins: a dead boss on an inactive object reads
        // "dead", not "asleep", and blinking hides whether it is idle or jumping.
        if (b->died)
            s.bossState = b->faded ? "dead" : "dying";
        else if (!b->IsSetUp() || !b->gameObject().activeInHierarchy())
            s.bossState = "asleep";
        else if (b->Unstoppable)
            s.bossState = "blinking";
        else if (b->state == BossBaseMovement::BossState::IDLE)
            s.bossState = "idle";
        else if (b->state == BossBaseMovement::BossState::JUMPING)
            s.bossState = "jumping";
        else
            s.bossState = "running";
        return;
    }
}
}  // namespace

const char* TraceProbe::BossSummary(const Sample& s) {
    // The view makes the comparisons below go by content; comparing the raw pointers would depend
    // on where the literals are stored.
    const std::string_view state = s.bossState;
    if (state == "absent") return "absent";
    return state == "dead" || state == "dying" ? "dead" : "alive";
}

// The boss is read before the player is looked for, so its fields are filled even when this
// returns false. A component the player lacks leaves its fields at their earlier values.
bool TraceProbe::Read(Sample& s) {
    ReadBoss(s);
    if (!GameObjects::Instance) return false;
    GameObject* p = GameObjects::Instance->Player.get();
    if (!p) return false;
    const Vec2 pos = p->position();
    s.x = pos.x;
    s.y = pos.y;
    if (auto* rb = p->Get<Rigidbody>()) {
        s.vx = rb->velocity().x;
        s.vy = rb->velocity().y;
    }
    // Emptied first because a reused Sample would otherwise keep the name of a platform the player
    // has left.
    s.platform.clear();
    if (auto* pl = p->Get<player>()) {
        s.horizontal = pl->horizontal;
        if (PlatformBase* ridden = pl->platformPlayer.get()) {
            GameObject& o = ridden->gameObject();
            s.platform = o.parent() ? o.parent()->name() : o.name();
        }
    }
    if (auto* life = p->Get<playerLife>()) {
        s.active = life->IsActive();
        s.lives = life->livesLeft;
    }
    if (auto* shield = p->Get<ShieldController>()) {
        // Both flags come from one state, so they are never true together.
        s.shield = shield->boostState == ShieldController::ShieldState::SHIELD;
        s.unstoppable = shield->boostState == ShieldController::ShieldState::UNSTOPPABLE;
    }
    if (auto* scores = p->Get<Scores>()) s.gems = scores->coinsSum;
    if (auto* ananas = p->Get<AnanasController>()) s.pineapples = ananas->ananasLeft;
    if (auto* time = p->Get<TimeController>()) s.secondsLeft = time->secondsLeft;
    if (auto* progress = p->Get<Progress>()) s.progress = progress->lastProgress;
    if (auto* anim = p->Get<Animator>()) {
        s.jumping = anim->GetBool("jumping");
        s.falling = anim->GetBool("falling");
    }
    if (BlocksController* blocks = BlocksController::Instance.get()) s.blocksBroken = blocks->blocksBroken;
    const SpecialThemeController* areas = SpecialThemeController::Instance.get();
    s.area = areas && areas->PlayerInside() ? "inside" : "outside";
    s.ground = "none";
    if (auto* cc = p->Get<CollisionController>()) {
        // Other results fall to the default and keep the "none" set above.
        switch (cc->PlayerCollideWithGround()) {
            case CollisionResult::COLLISION_GROUND:
                s.ground = "ground";
                break;
            case CollisionResult::COLLISION_BLOCK:
                s.ground = "block";
                break;
            case CollisionResult::COLLISION_BRIDGE:
                s.ground = "bridge";
                break;
            default:
                break;
        }
    }
    return true;
}

std::string TraceProbe::HitsTaken() {
    std::string json = "{";
    GameObject* p = GameObjects::Instance ? GameObjects::Instance->Player.get() : nullptr;
    if (const auto* life = p ? p->Get<playerLife>() : nullptr) {
        const HitTally& hits = life->hitsTaken;
        for (int i = 0; i < hits.Size(); ++i) {
            // The comma goes before each entry but the first, so two entries get one comma and an
            // empty tally gives {}.
            if (i > 0) json += ',';
            // Causes are kind names: letters and digits, nothing to escape.
            json += '"';
            json += hits.At(i).cause;
            json += "\":";
            json += std::to_string(hits.At(i).count);
        }
    }
    json += '}';
    return json;
}

std::string TraceProbe::Line(long step, double t, const Sample& s) {
    // Kept as text so that a missing boss prints as a bare null: -1 gives null, while 0 gives the
    // number 0.
    char hits[16] = "null";
    if (s.bossHitsLeft >= 0) std::snprintf(hits, sizeof hits, "%d", s.bossHitsLeft);
    char buf[640];
    // The string JsonSafe returns is a temporary that lives until this whole statement ends, long
    // enough for its c_str() to be copied into buf.
    std::snprintf(
        buf, sizeof buf,
        "{\"step\":%ld,\"t\":%.2f,\"x\":%.4f,\"y\":%.4f,\"vx\":%.4f,\"vy\":%.4f,\"ground\":\"%s\","
        "\"horizontal\":%.4f,\"jumping\":%s,\"falling\":%s,\"active\":%s,\"lives\":%d,"
        "\"shield\":%s,\"unstoppable\":%s,\"gems\":%d,\"pineapples\":%d,\"seconds_left\":%d,\"progress\":%d,"
        "\"platform\":\"%s\",\"area\":\"%s\",\"boss_hits_left\":%s,\"boss_state\":\"%s\",\"blocks_broken\":%d}",
        step, t, s.x, s.y, s.vx, s.vy, s.ground, s.horizontal, s.jumping ? "true" : "false",
        s.falling ? "true" : "false", s.active ? "true" : "false", s.lives, s.shield ? "true" : "false",
        s.unstoppable ? "true" : "false", s.gems, s.pineapples, s.secondsLeft, s.progress, JsonSafe(s.platform).c_str(),
        s.area, hits, s.bossState, s.blocksBroken);
    return buf;
}

}  // namespace hop
