/*
 * Puts level objects to sleep and wakes them by their horizontal distance from the player.
 * OnCreate derives the distances from the screen's proportions, OnSetup sorts the tagged objects
 * into four families, and on every sixth frame UpdateAllObjects measures them against the player's
 * x. The sleep distance equals the wake distance between the two edges and grows to the full
 * horizontalSize beyond them. Each object's WakeUp is told to sleep before the object is
 * deactivated, while its motion can still be read.
 */
#include "world/ObjectsController.hpp"

#include <algorithm>
#include <cmath>

#include "core/GameObjects.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/CameraConfiner.hpp"
#include "engine/render/Screen.hpp"
#include "world/WakeUp.hpp"

namespace hop {
namespace {
constexpr float ViewHeight = 12.0f;        // world units: the camera's fixed height
constexpr float ViewMargin = 2.0f;         // world units beyond the visible width
constexpr float WakeShare = 0.675f;        // share of the width within which objects wake
// The two shares add up to 1. With the player on an edge, 0.325 of the span lies towards the
// zone's end and 0.675, the wake distance, on the open side, so changing one share calls for
// changing the other.
constexpr float EdgeShare = 0.325f;        // share of the width the edges sit inside the zone
constexpr float DefaultZoneLeft = -10.0f;  // world x, until the level start sets the edges
constexpr float DefaultZoneRight = 270.0f;
constexpr int PassEveryFrames = 6;

constexpr const char* StaticTags[] = {"StaticObject", "Coin", "PlatformDescending"};
constexpr const char* MovingTag = "MovingObject";
constexpr const char* FireBallTag = "FireBall";
constexpr const char* PathTag = "Path";

float X(const GameObject& o) { return o.position().x; }
}  // namespace

Ref<ObjectsController> ObjectsController::Instance;

void ObjectsController::OnCreate() {
    Instance = Ref<ObjectsController>(this);
    // Without a usable screen size the view keeps the default screen's width.
    const bool sized = Screen::width() > 0 && Screen::height() > 0;
    const float w = static_cast<float>(sized ? Screen::width() : Screen::DefaultWidth);
    const float h = static_cast<float>(sized ? Screen::height() : Screen::DefaultHeight);
    // Truncated before the margin is added: the width of the view in whole units.
    const float v = static_cast<float>(static_cast<int>(ViewHeight * w / h)) + ViewMargin;
    // On a 1920 by 1080 screen 12 * 1920 / 1080 is 21.33, cut to 21, so v is 23, the wake distance
    // 15.525 and the edges -2.525 and 262.525.
    horizontalSize = v;
    enemyDistance = v * WakeShare;
    edgeLeft = v * EdgeShare + DefaultZoneLeft;
    edgeRight = DefaultZoneRight - v * EdgeShare;
}

// Needs horizontalSize from OnCreate. In a zone narrower than 0.65 of horizontalSize the edges
// cross, and then any player x lies beyond one of them, which gives the larger sleep distance
// everywhere.
void ObjectsController::SetEdgePositions(float positionLeft, float positionRight) {
    const float s = horizontalSize * EdgeShare;
    edgeLeft = positionLeft + s;
    edgeRight = positionRight - s;
}

// The edges keep their former values when the engine, the zone object or its confiner is absent.
void ObjectsController::SetEdgesFromCameraZone() {
    GameObject* zone = Engine::Exists() ? Engine::Get().Find(GameObjects::CameraPolygonName) : nullptr;
    CameraConfiner* shape = zone ? zone->Get<CameraConfiner>() : nullptr;
    if (!shape) return;
    Vec2 min, max;
    shape->Bounds(min, max);
    SetEdgePositions(min.x, max.x);
}

// Fills found_ and foundWakeUps_ in parallel: entry i of one belongs to entry i of the other.
// Objects without a WakeUp are dropped by moving the kept ones forward in place, which is safe to
// do while iterating because kept never passes the read position. The next call overwrites both
// lists, so callers copy what they need first.
void ObjectsController::FindFamily(const char* tag) {
    found_.clear();
    foundWakeUps_.clear();
    if (!Engine::Exists()) return;
    Engine::Get().FindWithTag(tag, found_);
    size_t kept = 0;
    for (GameObject* o : found_) {
        WakeUp* w = o->Get<WakeUp>();
        if (!w) continue;
        found_[kept++] = o;
        foundWakeUps_.push_back(w);
    }
    found_.resize(kept);
}

// Entries start out marked awake, so for the three families with a flag the first pass can only
// put objects to sleep. Fireballs carry no flag and are judged by their active state instead.
void ObjectsController::OnSetup() {
    if (GameObjects::Instance) playerTransform = GameObjects::Instance->Player;

    staticObjects.clear();
    for (const char* tag : StaticTags) {
        FindFamily(tag);
        for (size_t i = 0; i < found_.size(); ++i)
            staticObjects.push_back({Ref<GameObject>(found_[i]), Ref<WakeUp>(foundWakeUps_[i]), X(*found_[i]), true});
    }

    movingObjects.clear();
    FindFamily(MovingTag);
    for (size_t i = 0; i < found_.size(); ++i)
        movingObjects.push_back({Ref<GameObject>(found_[i]), Ref<WakeUp>(foundWakeUps_[i]), true});

    CollectFireBalls();
    CollectPaths();
}

void ObjectsController::CollectFireBalls() {
    fireBalls.clear();
    fireBallsGroupIndex.clear();
    FindFamily(FireBallTag);
    for (size_t i = 0; i < found_.size(); ++i)
        fireBalls.push_back({Ref<GameObject>(found_[i]), Ref<WakeUp>(foundWakeUps_[i])});
    // Stable: balls at the same x keep their scene order.
    std::stable_sort(fireBalls.begin(), fireBalls.end(),
                     [](const FireBall& a, const FireBall& b) { return X(*a.object) < X(*b.object); });
    // A row spaced exactly one unit apart is one group; anything else, a
    // ball at the same x included, starts the next group.
    const int n = static_cast<int>(fireBalls.size());
    int i = 0;
    // Balls at x 3, 4, 5, 7 and 7 give the group starts 0, 3 and 4: 7 is not the expected 6, and
    // the second 7 is not the expected 8. The comparison is exact, so a row must be placed at
    // exact unit steps.
    while (i < n) {
        fireBallsGroupIndex.push_back(i);
        float expected = X(*fireBalls[i].object);
        ++i;
        while (i < n) {
            expected += 1.0f;
            if (X(*fireBalls[i].object) != expected) break;
            ++i;
        }
    }
}

// The extent is read once, from the x of the mover and of every child of its parent, so the points
// must be in place by set-up. Without a parent it shrinks to the mover's own x.
void ObjectsController::CollectPaths() {
    pathObjects.clear();
    FindFamily(PathTag);
    for (size_t i = 0; i < found_.size(); ++i) {
        GameObject& o = *found_[i];
        float minX = X(o), maxX = X(o);
        // The mover and its path points are siblings.
        if (GameObject* parent = o.parent()) {
            for (GameObject* point : parent->children()) {
                minX = std::min(minX, X(*point));
                maxX = std::max(maxX, X(*point));
            }
        }
        pathObjects.push_back({Ref<GameObject>(&o), Ref<WakeUp>(foundWakeUps_[i]), minX, maxX, true});
    }
}

void ObjectsController::OnFrame() {
    // Five calls raise freq from 0 to 5 and return; the sixth finds 5, resets it and runs the
    // pass.
    if (freq++ < PassEveryFrames - 1) return;
    freq = 0;
    UpdateAllObjects();
}

void ObjectsController::UpdateAllObjects() {
    GameObject* p = playerTransform.get();
    if (!p) return;
    const float px = X(*p);
    // Near the zone's ends the view is pinned, so objects may stay awake
    // farther on the open side.
    const float sleepDistance = px < edgeLeft || px > edgeRight ? horizontalSize : enemyDistance;
    // Waking and sleeping cannot undo each other within a pass: a group wakes when one end is
    // nearer than enemyDistance and sleeps only when no end is within sleepDistance, which is
    // never the smaller of the two.
    WakeFireBalls(px);
    SleepFireBalls(px, sleepDistance);
    UpdatePaths(px, sleepDistance);
    UpdateStatic(px, sleepDistance);
    UpdateMoving(px, sleepDistance);
}

// A group is judged by its two end balls and woken as a whole, so a row does not come up piece by
// piece. An end whose reference is empty drops out of the test and the other end decides.
void ObjectsController::WakeFireBalls(float px) {
    const int groups = static_cast<int>(fireBallsGroupIndex.size());
    for (int g = 0; g < groups; ++g) {
        const int first = fireBallsGroupIndex[g];
        // A group ends just before the next one starts, and the final group at the last ball:
        // starts 0, 3 and 4 among five balls give the last indexes 2, 3 and 4.
        const int last = (g + 1 < groups ? fireBallsGroupIndex[g + 1] : static_cast<int>(fireBalls.size())) - 1;
        GameObject* a = fireBalls[first].object.get();
        GameObject* b = fireBalls[last].object.get();
        const bool near = (a && std::fabs(X(*a) - px) < enemyDistance) || (b && std::fabs(X(*b) - px) < enemyDistance);
        if (!near) continue;
        for (int i = first; i <= last; ++i) {
            GameObject* o = fireBalls[i].object.get();
            WakeUp* w = fireBalls[i].wakeUp.get();
            // Balls already active are skipped because the base Wake would throw them back to the
            // position saved at their last sleep.
            if (!o || !w || o->activeSelf() || w->finishedForever) continue;
            o->SetActive(true);
            w->Wake();
        }
    }
}

void ObjectsController::SleepFireBalls(float px, float sleepDistance) {
    const int groups = static_cast<int>(fireBallsGroupIndex.size());
    for (int g = 0; g < groups; ++g) {
        const int first = fireBallsGroupIndex[g];
        const int last = (g + 1 < groups ? fireBallsGroupIndex[g + 1] : static_cast<int>(fireBalls.size())) - 1;
        GameObject* a = fireBalls[first].object.get();
        GameObject* b = fireBalls[last].object.get();
        // An empty end counts as far, so a group that has lost both ends still puts its remaining
        // active balls to sleep.
        const bool far = (!a || std::fabs(X(*a) - px) > sleepDistance) && (!b || std::fabs(X(*b) - px) > sleepDistance);
        if (!far) continue;
        for (int i = first; i <= last; ++i) {
            GameObject* o = fireBalls[i].object.get();
            WakeUp* w = fireBalls[i].wakeUp.get();
            if (!o || !w || !o->activeSelf()) continue;
            w->SetSleep();
            o->SetActive(false);
        }
    }
}

// Distances are taken to the ends of the path, not to the mover, so a mover at the far end is
// already awake when the player nears the other end.
void ObjectsController::UpdatePaths(float px, float sleepDistance) {
    for (PathObject& e : pathObjects) {
        GameObject* o = e.object.get();
        WakeUp* w = e.wakeUp.get();
        if (!o || !w) continue;
        const float toMax = std::fabs(e.maxX - px);
        const float toMin = std::fabs(e.minX - px);
        // A path longer than the wake span would otherwise sleep under a
        // player riding its middle.
        const bool between = e.minX < px && px < e.maxX;
        if (e.awake) {
            // On a path from x 100 to 150 a player at 125 is 25 from both ends, beyond a sleep
            // distance of 23, and only the between test keeps the mover awake.
            if (toMax > sleepDistance && toMin > sleepDistance && !between) {
                w->SetSleep();
                o->SetActive(false);
                e.awake = false;
            }
        } else if (toMax < enemyDistance || toMin < enemyDistance || between) {
            o->SetActive(true);
            w->Wake();
            e.awake = true;
        }
    }
}

void ObjectsController::UpdateStatic(float px, float sleepDistance) {
    for (StaticObject& e : staticObjects) {
        GameObject* o = e.object.get();
        WakeUp* w = e.wakeUp.get();
        if (!o || !w || w->finishedForever) continue;
        const float d = std::fabs(px - e.x);
        if (e.awake) {
            // The offset widens both tests alike. With a wake distance of 15.525 and a
            // horizontalSize of 23, a static object wakes nearer than 20.525 and sleeps beyond
            // 20.525 between the edges, or beyond 28 outside them.
            if (d > sleepDistance + staticObjectsOffset) {
                e.awake = false;
                w->SetSleep();
                o->SetActive(false);
            }
        } else if (d < enemyDistance + staticObjectsOffset) {
            // Woken first: the saved state is written while still inactive.
            e.awake = true;
            w->Wake();
            o->SetActive(true);
        }
    }
}

void ObjectsController::UpdateMoving(float px, float sleepDistance) {
    for (MovingObject& e : movingObjects) {
        GameObject* o = e.object.get();
        WakeUp* w = e.wakeUp.get();
        if (!o || !w || w->finishedForever) continue;
        // An inactive object does not move: asleep, this is where it was left.
        const float d = std::fabs(px - X(*o));
        if (e.awake) {
            if (d > sleepDistance) {
                e.awake = false;
                w->SetSleep();
                o->SetActive(false);
            }
        } else if (d < enemyDistance) {
            o->SetActive(true);
            w->Wake();
            e.awake = true;
        }
    }
}

// Counts by activity in the hierarchy rather than by the awake flags, so an object that is
// switched off by other means, or sits under an inactive parent, is left out.
int ObjectsController::AwakeCount() const {
    int n = 0;
    auto count = [&n](const Ref<GameObject>& r) {
        if (GameObject* o = r.get(); o && o->activeInHierarchy()) ++n;
    };
    for (const auto& e : staticObjects) count(e.object);
    for (const auto& e : movingObjects) count(e.object);
    for (const auto& e : pathObjects) count(e.object);
    for (const auto& e : fireBalls) count(e.object);
    return n;
}

}  // namespace hop
