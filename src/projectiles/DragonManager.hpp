#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/physics/Physics.hpp"

namespace hop {

class BulletDragon;
class GameObject;

// The fire-breathing bosses' launcher: answers whether a shot makes sense
// (no wall just ahead of the mouth, the player near) and fires one pooled
// fire ball from the mouth, horizontally with a random vertical slant. The
// boss decides when.
class DragonManager : public Component {
public:
    static constexpr float WallProbe = 4.0f;        // world units ahead of the mouth a wall would swallow a shot
    static constexpr float PlayerDistance = 20.0f;  // world units: a farther player is not shot at

    void OnSetup() override;

    bool CanShoot(bool movingRight) const;
    virtual void Shoot(bool toRight);
    void PlayHitting(BulletDragon& ball);
    void Push(GameObject& ball);

    Ref<GameObject> bulletObject;                  // the inactive fire-ball template; set in the scene
    float bulletSpeed = 9.0f;                      // world units per second, horizontal; set in the scene
    int poolSize = 6;                              // fire balls made on set-up; set in the scene
    Ref<GameObject> startBulletPosition;           // the mouth; set in the scene
    std::vector<Ref<GameObject>> inactiveBullets;  // last in, first out
    Ref<GameObject> playerTransform;
    // The slant rule is linear in these, not a true angle: vertical speed =
    // bulletSpeed * (angleDown / 90 + r * (angleUp - angleDown) / 90), r in [0, 1].
    float angleUp = 20.0f;     // set in the scene
    float angleDown = -10.0f;  // set in the scene

private:
    static RaycastHit linecastArray[1];  // only whether the probe hits is read
};

}  // namespace hop
