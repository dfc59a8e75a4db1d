/*
 * Forwards the game's stored settings to one SettingsStore for the whole process. The store is not
 * owned here: whoever calls Use keeps it alive as long as settings are read or written. Each
 * forwarder goes through Store, so a missing choice is filled in first.
 */
#include "engine/platform/Settings.hpp"

#include <memory>

#include "engine/platform/SettingsStore.hpp"

namespace hop {
namespace {
SettingsStore* gStore = nullptr;
}

void Settings::Use(SettingsStore* store) { gStore = store; }

SettingsStore* Settings::Store() {
    // Without a chosen store the game still runs, on one that touches no file.
    if (!gStore) {
        // Opened once: after Use(nullptr) the same store comes back with what it already holds.
        static std::unique_ptr<SettingsStore> memory = SettingsStore::Open(":memory:");
        gStore = memory.get();
    }
    return gStore;
}

bool Settings::HasKey(const std::string& key) { return Store()->HasKey(key); }
int Settings::GetInt(const std::string& key, int defaultValue) { return Store()->GetInt(key, defaultValue); }
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    return Store()->GetString(key, defaultValue);
}
void Settings::SetInt(const std::string& key, int value) { Store()->SetInt(key, value); }
void Settings::SetString(const std::string& key, const std::string& value) { Store()->SetString(key, value); }
void Settings::DeleteKey(const std::string& key) { Store()->DeleteKey(key); }
void Settings::Begin() { Store()->Begin(); }
bool Settings::Commit() { return Store()->Commit(); }

}  // namespace hop
