#pragma once

namespace hop {

// An enemy the player can kill: it says whether it has died for good, so
// runs can be summed up without knowing each kind.
class Killable {
public:
    virtual ~Killable() = default;
    // Dead for good: stomped, shot, hit by the bubble or knocked out.
    virtual bool IsKilled() const = 0;
};

}  // namespace hop
