#include "engine/render/GlyphCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/render/SpriteAtlas.hpp"

#ifndef __EMSCRIPTEN__
namespace hop {
namespace {

// Asks fontconfig for `pattern`; returns the file only if the family matches,
// since fontconfig always answers with some fallback.
std::string Match(const char* pattern, const char* family) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* font = FcFontMatch(nullptr, pat, &result);
    std::string file;
    if (font) {
        FcChar8* fam = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetString(font, FC_FAMILY, 0, &fam) == FcResultMatch &&
            (!family || strcasecmp(reinterpret_cast<const char*>(fam), family) == 0))
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(font);
    }
    FcPatternDestroy(pat);
    return file;
}

}  // namespace
}  // namespace hop
#endif

namespace hop {
namespace {
// HOPSCAPE_FONT names a font file outright; otherwise fontconfig picks one.
std::string LookUpFont() {
    if (const char* forced = std::getenv("HOPSCAPE_FONT"); forced && *forced) return std::string(forced);
#ifdef __EMSCRIPTEN__
    // No fontconfig in the browser: the page ships the font.
    return HOPSCAPE_WEB_FONT;
#else
    if (!FcInit()) return std::string();
    const std::pair<const char*, const char*> wanted[] = {
        {"Nunito:weight=200", "Nunito"},
        {"Varela Round", "Varela Round"},
        {"M PLUS Rounded 1c:bold", "M PLUS Rounded 1c"},
        {"DejaVu Sans:bold", "DejaVu Sans"},
        {"sans-serif:bold", nullptr},
    };
    for (auto& [pattern, family] : wanted) {
        std::string f = Match(pattern, family);
        if (!f.empty()) return f;
    }
    std::fprintf(stderr, "hopscape: no font found through fontconfig; text is not drawn\n");
    return std::string();
#endif
}

// HOPSCAPE_DISPLAY_FONT names the display font outright; empty: the body font.
std::string LookUpDisplayFont() {
    if (const char* forced = std::getenv("HOPSCAPE_DISPLAY_FONT"); forced) return std::string(forced);
    if (const char* forced = std::getenv("HOPSCAPE_FONT"); forced && *forced) return std::string();
#ifdef __EMSCRIPTEN__
    return HOPSCAPE_WEB_DISPLAY_FONT;
#else
    if (!FcInit()) return std::string();
    const std::pair<const char*, const char*> wanted[] = {
        {"Comfortaa:bold", "Comfortaa"},
        {"Quicksand:bold", "Quicksand"},
    };
    for (auto& [pattern, family] : wanted) {
        std::string f = Match(pattern, family);
        if (!f.empty()) return f;
    }
    return std::string();
#endif
}

// 0: not started, 1: looking on a thread, 2: done.
std::atomic<int> g_fontState{0};
std::string g_fontFile, g_displayFontFile;

void LookUpBoth() {
    g_fontFile = LookUpFont();
    g_displayFontFile = LookUpDisplayFont();
    if (g_displayFontFile.empty()) g_displayFontFile = g_fontFile;
}

void LookUpNow() {
    int expected = 0;
    if (!g_fontState.compare_exchange_strong(expected, 1)) return;
    LookUpBoth();
    g_fontState.store(2, std::memory_order_release);
}
}  // namespace

void GlyphCache::StartFontLookup() {
#ifdef __EMSCRIPTEN__
    LookUpNow();  // no threads, and nothing slow to look up
#else
    int expected = 0;
    if (!g_fontState.compare_exchange_strong(expected, 1)) return;
    // fontconfig rebuilds its cache on first use after the fonts changed,
    // which can take many seconds: the window must not wait for it.
    std::thread([] {
        LookUpBoth();
        g_fontState.store(2, std::memory_order_release);
    }).detach();
#endif
}

bool GlyphCache::FontReady() {
    LookUpNow();  // headless: looked up here, at once
    return g_fontState.load(std::memory_order_acquire) == 2;
}

const std::string& GlyphCache::FontFile(Face face) {
    LookUpNow();
    while (g_fontState.load(std::memory_order_acquire) != 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return face == Face::Display ? g_displayFontFile : g_fontFile;
}

GlyphCache::GlyphCache(SpriteAtlas& atlas) : atlas_(atlas) {
    if (!TTF_WasInit()) TTF_Init();
}

GlyphCache::~GlyphCache() {
    for (Open& f : faces_)
        if (f.font) TTF_CloseFont(f.font);
}

void GlyphCache::Clear() { glyphs_.clear(); }

_TTF_Font* GlyphCache::Font(int px, Face face) {
    Open& f = faces_[static_cast<int>(face)];
    if (!f.font) {
        const std::string& file = FontFile(face);
        if (f.failed || file.empty()) return nullptr;
        f.font = TTF_OpenFont(file.c_str(), px);
        if (!f.font) {
            f.failed = true;
            std::fprintf(stderr, "hopscape: cannot open font %s: %s\n", file.c_str(), TTF_GetError());
            return nullptr;
        }
        f.size = px;
    }
    if (px != f.size && TTF_SetFontSize(f.font, px) == 0) f.size = px;
    return f.font;
}

int GlyphCache::LineHeight(int px, Face face) {
    TTF_Font* f = Font(px, face);
    return f ? TTF_FontHeight(f) : px;
}

const GlyphCache::Glyph& GlyphCache::Get(uint32_t cp, int px, Face face) {
    const uint64_t key =
        (1ull << 63) | (static_cast<uint64_t>(face) << 62) | (static_cast<uint64_t>(px & 0x3fffffff) << 32) | cp;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    if (TTF_Font* f = Font(px, face)) {
        int minx, maxx, miny, maxy, adv = 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
        // White glyph boxes one line high: vertex colours tint them.
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255})) {
            g.region = &atlas_.Insert(key, s);
            SDL_FreeSurface(s);
        }
    }
    return glyphs_[key] = g;
}

}  // namespace hop
