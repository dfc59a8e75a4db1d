/*
 * Hands a non-empty address to SDL and reports whether it succeeded.
 */
#include "engine/platform/LinkOpener.hpp"

#include <SDL.h>

namespace hop {

bool LinkOpener::Open(const std::string& url) {
    if (url.empty()) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace hop
