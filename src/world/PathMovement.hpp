#pragma once
#include <vector>

#include "engine/Math.hpp"

namespace hop {

class GameObject;
class Rigidbody;
class SeededRandom;

// Travel along a path of points made of horizontal and vertical legs, by
// velocity only: shared by path platforms and saws. The mover is placed
// exactly on each point it reaches (the overshoot of one step is undone)
// and then aims at the next one, horizontal distance first.
class PathMovement {
public:
    enum class Direction { left = 0, right = 1, up = 2, down = 3 };

    // Starts at a random point of `points` (at least two), heading for the
    // next one in list order. A loop wraps round instead of turning back.
    void Start(std::vector<Vec2> points, bool loop, SeededRandom& random, GameObject& mover, Rigidbody& rb);
    // Every physics step: turns when the target has been passed.
    void TryChangeDirection(GameObject& mover, Rigidbody& rb);
    // Snaps onto the point reached and aims at the next one.
    void ChangeDirection(GameObject& mover, Rigidbody& rb);
    void CalcDirectionTarget(GameObject& mover, Rigidbody& rb);

    bool HasPath() const { return positions.size() >= 2; }

    float speed = 0.0f;           // world units per second
    std::vector<Vec2> positions;  // the points, in path order
    int index = 0;                // the point being headed for
    int dirIndex = 1;             // +1 forwards through the points, -1 backwards
    Direction dirTarget = Direction::left;
    bool loop = false;  // a closed path: after the last point comes the first
};

}  // namespace hop
