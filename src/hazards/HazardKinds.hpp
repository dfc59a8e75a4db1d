#pragma once

namespace hop {

class KindRegistry;

// The hazard kinds levels place, one registration line each.
class HazardKinds {
public:
    static void Register(KindRegistry& registry);
};

}  // namespace hop
