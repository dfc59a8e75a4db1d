#pragma once

namespace hop {

class KindRegistry;

// The pickup kinds levels place, one registration line each.
class PickupKinds {
public:
    static void Register(KindRegistry& registry);
};

}  // namespace hop
