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
    // The body face for running text, the display face (a rounded one) for
    // titles and counters.
    enum class Face { Body = 0, Display = 1 };
    static constexpr int FaceCount = 2;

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
    // The display face is a rounded display font when installed, else the
    // body font. Waits for the lookup if it runs on a thread.
    static const std::string& FontFile(Face face = Face::Body);
    // The game starts the lookup on a thread at launch; until it is done
    // text is not drawn, so a first frame never waits on the font cache.
    static void StartFontLookup();
    static bool FontReady();

    const Glyph& Get(uint32_t codepoint, int pixelSize, Face face = Face::Body);
    int LineHeight(int pixelSize, Face face = Face::Body);
    bool HasFont() const { return FontReady() && !FontFile().empty(); }
    // The atlas was cleared: every glyph must be rendered again.
    void Clear();

private:
    _TTF_Font* Font(int pixelSize, Face face);

    struct Open {
        _TTF_Font* font = nullptr;
        int size = 0;  // the size the face is set to now
        bool failed = false;
    };
    SpriteAtlas& atlas_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    Open faces_[FaceCount];
};

}  // namespace hop
