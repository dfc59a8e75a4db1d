#pragma once
#include <array>

namespace hop {

// The game-wide switch that lets the Player and Enemy layers meet, derived
// from everything that needs it off: the player's shield or unstoppable
// state, a blinking boss, a dying boss. Each owner says whether it needs the
// contacts off; they are on exactly while no owner does, so one owner's end
// never switches them on during another's.
class PlayerEnemyContacts {
public:
    static constexpr int MaxOwners = 16;

    // `owner` needs the contacts off (true) or no longer does (false).
    static void Hold(const void* owner, bool off);
    // Leaving or reloading a level: every owner is forgotten, contacts on.
    static void Clear();
    static bool IsHeldBy(const void* owner);
    static bool On();

    PlayerEnemyContacts() = delete;

private:
    static void Apply();
    static std::array<const void*, MaxOwners> owners_;
    static int count_;
};

}  // namespace hop
