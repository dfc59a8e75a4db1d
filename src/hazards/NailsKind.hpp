#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Nails": fixed spikes on the ground, half a unit tall, in the placed cell
// or along a drawn rectangle's cells.
class NailsKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop
