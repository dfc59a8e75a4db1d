#pragma once

namespace hop {

class KindRegistry;

// The player's kinds levels place, one registration line each.
class PlayerKinds {
public:
    static void Register(KindRegistry& registry);
};

}  // namespace hop
