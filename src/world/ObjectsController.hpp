#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;
class WakeUp;

// Keeps only the level objects near the player active: far ones are put to
// sleep and woken again as the player comes back, by horizontal distance.
// One per level scene, on the "Level" root.
class ObjectsController : public Component {
public:
    // Creation runs in the scene's creation phase, before every set-up, so
    // the instance is readable in all of them; set-up runs after the level
    // objects' (which may hide their own path points) and before the start
    // marker's (10000), which sets the edges.
    static constexpr int ExecutionOrder = 5000;

    static constexpr float staticObjectsOffset = 5.0f;  // world units, static family's extra margin

    static Ref<ObjectsController> Instance;

    void OnCreate() override;
    void OnSetup() override;
    void OnFrame() override;

    // One full pass over the four families; also run right after the player
    // is moved elsewhere so that objects there wake at once.
    void UpdateAllObjects();
    // The camera zone's left and right x; the edges sit inside them.
    void SetEdgePositions(float positionLeft, float positionRight);
    // The same from the scene's camera zone ("cameraZone"), for the level
    // start; does nothing without one.
    void SetEdgesFromCameraZone();

    // Managed objects that are active now.
    int AwakeCount() const;

    float enemyDistance = 0.0f;   // wake distance, world units
    float horizontalSize = 0.0f;  // visible width plus a margin, world units
    float edgeLeft = 0.0f;        // beyond the edges the larger sleep distance applies
    float edgeRight = 0.0f;

private:
    struct StaticObject {
        Ref<GameObject> object;
        Ref<WakeUp> wakeUp;
        float x;  // at level start: static objects never move
        bool awake;
    };
    struct MovingObject {
        Ref<GameObject> object;  // also its transform: measured to its current x
        Ref<WakeUp> wakeUp;
        bool awake;
    };
    struct PathObject {
        Ref<GameObject> object;
        Ref<WakeUp> wakeUp;
        float minX, maxX;  // the path's extent
        bool awake;
    };
    struct FireBall {
        Ref<GameObject> object;
        Ref<WakeUp> wakeUp;
    };

    void FindFamily(const char* tag);
    void CollectFireBalls();
    void CollectPaths();
    void WakeFireBalls(float px);
    void SleepFireBalls(float px, float sleepDistance);
    void UpdatePaths(float px, float sleepDistance);
    void UpdateStatic(float px, float sleepDistance);
    void UpdateMoving(float px, float sleepDistance);

    Ref<GameObject> playerTransform;
    std::vector<StaticObject> staticObjects;
    std::vector<MovingObject> movingObjects;
    std::vector<PathObject> pathObjects;
    std::vector<FireBall> fireBalls;       // sorted by x, ascending
    std::vector<int> fireBallsGroupIndex;  // first ball of each group, ascending
    int freq = 0;

    // Set-up scratch: the tagged objects that carry a wake-up component.
    std::vector<GameObject*> found_;
    std::vector<WakeUp*> foundWakeUps_;
};

}  // namespace hop
