#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "MovingNails": spikes one unit tall standing on the ground in the placed
// cell (or a drawn rectangle's cells), sinking 1.2 into it and rising again.
class MovingNailsKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop
