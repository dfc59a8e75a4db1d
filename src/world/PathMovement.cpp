/*
 * Drives a body from point to point along a path. Start picks a random point and calls
 * ChangeDirection, which snaps the mover there, chooses the next index and lets
 * CalcDirectionTarget set the velocity. TryChangeDirection repeats this once the target is passed.
 */
#include "world/PathMovement.hpp"

#include "engine/GameObject.hpp"
#include "engine/SeededRandom.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hop {

void PathMovement::Start(std::vector<Vec2> points, bool closed, SeededRandom& random, GameObject& mover,
                         Rigidbody& rb) {
    positions = std::move(points);
    loop = closed;
    if (!HasPath()) return;
    index = random.Next(static_cast<int>(positions.size()));
    dirIndex = 1;
    ChangeDirection(mover, rb);
}

void PathMovement::ChangeDirection(GameObject& mover, Rigidbody& rb) {
    const int n = static_cast<int>(positions.size());
    mover.SetPosition(positions[static_cast<size_t>(index)]);
    const int previous = index;
    index += dirIndex;
    if (loop) {
        // Adding n keeps the remainder from going negative: with four points, 4 becomes 0 and -1
        // would become 3.
        index = (index + n) % n;
    } else if (index == -1 || index == n) {
        // Past an end: back the other way, to the point before the last one.
        index = previous - dirIndex;
        // With four points, leaving 3 forwards gives 4, so index becomes 2 and dirIndex -1.
        dirIndex = -dirIndex;
    }
    CalcDirectionTarget(mover, rb);
}

// Sets one axis at a time. If the target differs in both, passing its x counts as arrival and the
// snap covers the rest. On equal positions velocity and dirTarget stay unchanged.
void PathMovement::CalcDirectionTarget(GameObject& mover, Rigidbody& rb) {
    const Vec2 p = mover.position();
    const Vec2 w = positions[static_cast<size_t>(index)];
    if (p.x > w.x) {
        dirTarget = Direction::left;
        rb.SetVelocity({-speed, 0.0f});
    } else if (p.x < w.x) {
        dirTarget = Direction::right;
        rb.SetVelocity({speed, 0.0f});
    } else if (p.y > w.y) {
        dirTarget = Direction::down;
        rb.SetVelocity({0.0f, -speed});
    } else if (p.y < w.y) {
        dirTarget = Direction::up;
        rb.SetVelocity({0.0f, speed});
    }
}

void PathMovement::TryChangeDirection(GameObject& mover, Rigidbody& rb) {
    if (!HasPath()) return;
    const Vec2 p = mover.position();
    const Vec2 w = positions[static_cast<size_t>(index)];
    // Strict: landing exactly on the point is not yet arrival.
    const bool passed = (dirTarget == Direction::left && p.x < w.x) || (dirTarget == Direction::right && p.x > w.x) ||
                        (dirTarget == Direction::up && p.y > w.y) || (dirTarget == Direction::down && p.y < w.y);
    if (passed) ChangeDirection(mover, rb);
}

}  // namespace hop
