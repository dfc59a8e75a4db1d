/*
 * Keeps a small set of owner pointers and derives the Player-Enemy layer switch from whether that
 * set is empty. Hold and Clear both end in Apply, so the physics setting follows each change of
 * the count.
 */
#include "core/PlayerEnemyContacts.hpp"

#include "core/Layers.hpp"
#include "engine/physics/Physics.hpp"

namespace hop {

std::array<const void*, PlayerEnemyContacts::MaxOwners> PlayerEnemyContacts::owners_{};
int PlayerEnemyContacts::count_ = 0;

void PlayerEnemyContacts::Hold(const void* owner, bool off) {
    if (!owner) return;
    int at = -1;
    for (int i = 0; i < count_; ++i)
        if (owners_[static_cast<size_t>(i)] == owner) at = i;
    // An owner already listed is not added twice, so repeated requests need just one release.
    if (off && at < 0 && count_ < MaxOwners) owners_[static_cast<size_t>(count_++)] = owner;
    // The last entry fills the gap, since order has no meaning. Slots from count_ on are stale and
    // never read.
    if (!off && at >= 0) owners_[static_cast<size_t>(at)] = owners_[static_cast<size_t>(--count_)];
    Apply();
}

void PlayerEnemyContacts::Clear() {
    count_ = 0;
    Apply();
}

bool PlayerEnemyContacts::IsHeldBy(const void* owner) {
    for (int i = 0; i < count_; ++i)
        if (owners_[static_cast<size_t>(i)] == owner) return true;
    return false;
}

bool PlayerEnemyContacts::On() { return count_ == 0; }

void PlayerEnemyContacts::Apply() { Physics::SetLayerCollision(Layers::Player, Layers::Enemy, count_ == 0); }

}  // namespace hop
