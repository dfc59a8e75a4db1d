#pragma once

namespace hop {

class KindRegistry;

// The level-flow kinds levels place, one registration line each.
class FlowKinds {
public:
    static void Register(KindRegistry& registry);
};

}  // namespace hop
