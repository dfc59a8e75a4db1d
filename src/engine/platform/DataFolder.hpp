#pragma once
#include <string>

namespace hop {

// Where the player's progress lives: SDL's per-user preference folder.
class DataFolder {
public:
    static std::string PlayerDataDir();
    static std::string SettingsPath(const std::string& dataDir);
    // The art and level files, and the generated sounds (overridable by the
    // HOPSCAPE_ASSETS and HOPSCAPE_GENERATED environment variables).
    static std::string AssetDir();
    static std::string GeneratedDir();
};

}  // namespace hop
