#pragma once

namespace hop {

class KindRegistry;

// The launcher kinds levels place, one registration line each.
class ProjectileKinds {
public:
    static void Register(KindRegistry& registry);
};

}  // namespace hop
