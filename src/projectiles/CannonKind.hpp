#pragma once
#include "levels/ObjectKind.hpp"

namespace hop {

// "Cannon": a cannon (CannonManager) standing in the placed cell, facing
// left, with its muzzle, its ball template and, on set-up, its pool of
// balls under one always-active holder.
class CannonKind {
public:
    static ObjectKind Kind();
};

}  // namespace hop
