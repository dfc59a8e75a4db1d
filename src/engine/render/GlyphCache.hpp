#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace hop {

class SpriteAtlas;
struct AtlasRegion;

// The game's font, found through the system's font lookup, with each glyph
// rendered once per pixel size into the sprite atlas. A counter that changes
// every frame only looks glyphs up. The face is opened once and resized:
// every open holds a copy of the font in memory.
class GlyphCache {
public:
    struct Glyph {
        const AtlasRegion* region = nullptr;
        int advance = 0;
    };

    explicit GlyphCache(SpriteAtlas& atlas);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The font file: a rounded bold sans if one is installed, else DejaVu
    // Sans Bold, else whatever sans the system offers. Empty if none.
    // Waits for the lookup if it runs on a thread.
    static const std::string& FontFile();
    // The game starts the lookup on a thread at launch; until it is done
    // text is not drawn, so a first frame never waits on the font cache.
    static void StartFontLookup();
    static bool FontReady();

    const Glyph& Get(uint32_t codepoint, int pixelSize);
    int LineHeight(int pixelSize);
    bool HasFont() const { return FontReady() && !FontFile().empty(); }
    // The atlas was cleared: every glyph must be rendered again.
    void Clear();

private:
    _TTF_Font* Font(int pixelSize);

    SpriteAtlas& atlas_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    _TTF_Font* font_ = nullptr;
    int fontSize_ = 0;  // the size the face is set to now
    bool fontFailed_ = false;
};

}  // namespace hop
