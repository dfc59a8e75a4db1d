#pragma once

namespace hop {

class KindRegistry;

// The block and platform kinds levels place, one registration line each.
class BlockKinds {
public:
    static void Register(KindRegistry& registry);
};

}  // namespace hop
