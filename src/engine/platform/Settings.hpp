#pragma once
#include <string>

namespace hop {

class SettingsStore;

// The stored settings as the game sees them: one store for the process,
// chosen by the host (the player's data folder, a --data-dir, or memory).
class Settings {
public:
    static void Use(SettingsStore* store);
    static SettingsStore* Store();

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    // The writes between Begin and Commit are saved together or not at all
    // (a kill in between leaves none of them).
    static void Begin();
    static bool Commit();
};

}  // namespace hop
