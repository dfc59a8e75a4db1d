/*
 * Moves a hazard up and down between two heights by setting its body's velocity, while pulsing its
 * scale and spinning it. OnSetup starts the climb, and OnStep changes the velocity only once a
 * height limit has been passed. A bullet or bubble hit in OnTriggerEnter calls KnockOut, whose
 * died flag makes OnStep stop turning the ball round and switch it off below the lower limit.
 */
#include "hazards/FireBallController.hpp"

#include "boosts/Bullet.hpp"
#include "core/GameObjects.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "player/playerLife.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void FireBallController::OnSetup() {
    spriteRenderer = gameObject().Get<SpriteRenderer>();
    rb = gameObject().Get<Rigidbody>();
    if (rb) rb->SetVelocity({0.0f, movingSpeed});  // upwards first
    upY = TurnHeight;
    downY = -TurnHeight;
}

void FireBallController::OnStep() {
    Vec2 s = gameObject().localScale();
    // The limit is tested after the change, so growing from 1.0 to 1.15 at 0.005 a step takes
    // about 30 steps.
    if (growing) {
        s.x += rectOffset;
        s.y += rectOffset;
        if (s.x > maxScale) growing = false;
    } else {
        s.x -= rectOffset;
        s.y -= rectOffset;
        if (s.x < minScale) growing = true;
    }
    gameObject().SetLocalScale(s);
    gameObject().Rotate(static_cast<float>(Time::DeltaTime()) * SpinSpeed);

    const float y = gameObject().position().y;
    // Must come before the turns: the lower one would send a knocked-out ball back up.
    if (died) {
        if (y < downY) gameObject().SetActive(false);
        return;
    }
    if (!rb) return;
    if (y > upY)
        rb->SetVelocity({0.0f, -movingSpeed});
    else if (y < downY)
        rb->SetVelocity({0.0f, movingSpeed});
}

void FireBallController::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() == GameObjects::PlayerName) {
        // Still burns on its way down after a knock-out.
        if (auto* life = other.gameObject().Get<playerLife>()) life->LostLife(Cause);
    } else if (other.gameObject().CompareTag(Bullet::Tag) || other.gameObject().name() == GameObjects::BubbleName) {
        KnockOut();
    }
}

void FireBallController::KnockOut() {
    died = true;
    if (rb) rb->SetVelocity({0.0f, -(movingSpeed + KnockOutExtra)});
    if (auto* wakeUp = gameObject().Get<WakeUp>()) wakeUp->finishedForever = true;
}

}  // namespace hop
