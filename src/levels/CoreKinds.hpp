#pragma once

namespace hop {

class PrefabRegistry;

// The object kinds every level needs: the start marker, the finish and the
// death zones.
class CoreKinds {
public:
    static void Register(PrefabRegistry& registry);
};

}  // namespace hop
