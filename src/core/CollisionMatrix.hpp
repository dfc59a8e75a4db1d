#pragma once
#include "engine/physics/LayerMatrix.hpp"

namespace hop {

// Which physics layers of the game meet. Layer 0 (markers, decoration, the
// camera zone) meets nothing; the Player-Enemy pair is the game-wide switch
// the shield and bosses flip at run time.
class CollisionMatrix {
public:
    static LayerMatrix Build();
};

}  // namespace hop
