#pragma once
#include "world/WakeUp.hpp"

namespace hop {

// For objects that follow a path of points (saws, path platforms): they
// resume from where they are under their own logic, so nothing is saved.
class WakeUpPath : public WakeUp {
public:
    void SetSleep() override {}
    void Wake() override {}
};

}  // namespace hop
