#pragma once

namespace hop {

class GameObject;
class LevelContext;
class PlacedObject;

// The body both birds share: a kinematic flyer with one trigger capsule,
// facing left, its wings flapping.
class BirdBody {
public:
    static GameObject& Create(LevelContext& level, const PlacedObject& placed, const char* name, const char* sprite,
                              const char* animation);
};

}  // namespace hop
