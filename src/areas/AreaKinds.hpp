#pragma once

namespace hop {

class KindRegistry;

// The special area kinds levels place, one registration line each.
class AreaKinds {
public:
    static void Register(KindRegistry& registry);
};

}  // namespace hop
