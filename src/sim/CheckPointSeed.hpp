#pragma once
#include "engine/Component.hpp"

namespace hop {

// hopscape-sim only: a run started with --data-dir whose settings hold a
// checkpoint of the level starts there. The game itself never reads the
// stored checkpoint back (the progress store rewrites it as "0#0#0" when it
// loads), so this hands the stored one to the store right after that load
// and before the start marker asks for it.
class CheckPointSeed : public Component {
public:
    static constexpr int ExecutionOrder = -999;  // just after the progress store's creation

    CheckPointSeed(float x, float y, int level) : x_(x), y_(y), level_(level) {}
    void OnCreate() override;

private:
    float x_, y_;
    int level_;
};

}  // namespace hop
