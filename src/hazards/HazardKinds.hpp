#pragma once

namespace hop {

class PrefabRegistry;

// The object kinds of hazards and traps that levels place.
class HazardKinds {
public:
    static void Register(PrefabRegistry& registry);
};

}  // namespace hop
