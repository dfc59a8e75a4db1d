/*
 * Works out which folders the game uses: the player's own from SDL or the browser's storage, the
 * others from an environment variable or else a path compiled in.
 */
#include "engine/platform/DataFolder.hpp"

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/WebStorage.hpp"

namespace hop {

std::string DataFolder::PlayerDataDir() {
#ifdef __EMSCRIPTEN__
    return WebStorage::DataDir();  // the browser's storage, mounted by the page
#endif
    char* p = SDL_GetPrefPath("Hopscape", "hopscape");
    if (!p) return ".";
    std::string dir(p);
    SDL_free(p);
    // SettingsPath adds its own slash, so a trailing one is dropped here.
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string DataFolder::SettingsPath(const std::string& dataDir) { return dataDir + "/settings.db"; }

std::string DataFolder::AssetDir() {
    if (const char* env = std::getenv("HOPSCAPE_ASSETS")) return env;
    return HOPSCAPE_ASSET_DIR;
}

std::string DataFolder::GeneratedDir() {
    if (const char* env = std::getenv("HOPSCAPE_GENERATED")) return env;
    return HOPSCAPE_GENERATED_DIR;
}

}  // namespace hop
