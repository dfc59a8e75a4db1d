#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Turtle": the shelled walker (TurtleMovement) with its body and stomp
// triggers. The placed point is the centre of the cell it stands in; it is
// authored facing left and sets off to the left.
class TurtleKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop
