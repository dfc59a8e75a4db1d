#pragma once
#include <cstdint>

namespace hop {

class AlphaRuns;

// 32-bit pixels, 8 bits a channel, blue in the lowest byte (ARGB or XRGB).
struct PixelBuffer {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // bytes from one row to the next
    int w = 0, h = 0;
    bool alpha = false;  // ARGB; XRGB leaves the top byte unused
    // Tinted, faded and premultiplied already (SoftBlitter::Premultiply):
    // blending it is the destination's half of the sum only.
    bool premultiplied = false;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Unscaled copies and blends for the software renderer, several pixels at a
// time. They give exactly the colours SDL's own software blitters give for
// the same copy (its rounding, its special cases), so a frame drawn either
// way looks the same to the last bit; they are several times faster because
// SDL blends tinted or faded pictures one pixel at a time with divisions.
class SoftBlitter {
public:
    struct Mod {
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    // Draws `src` of `from` at `dst` of `to` (same size, clipped to both
    // buffers), tinted by `mod`, blended over or copied. False, drawing
    // nothing, for a case it does not draw (the caller leaves it to SDL):
    // a size change, a format conversion, or a faded copy of a picture
    // without alpha that is not also tinted.
    // Eight pixels at a time where the processor can (the default), or four:
    // for checking that both give the same.
    static void UseWide(bool on);
    // `src` of `from` tinted, faded and premultiplied as SDL's generated
    // blitters do before they blend, into `out` (src.w x src.h, packed): a
    // picture drawn the same way every frame pays that only once.
    static void Premultiply(const PixelBuffer& from, PixelRect src, Mod mod, uint32_t* out);
    // Whether Copy draws this case (else it returns false, drawing nothing).
    static bool Draws(const PixelBuffer& from, const PixelBuffer& to, Mod mod, bool blend, bool asScaled = false);
    // `asScaled`: blend as SDL blends a scaled copy (always its generated
    // blitters' rounding), for a picture scaled beforehand.
    // `runs`, if given, are those of the picture whose top-left pixel is
    // `origin` on `from`: a plain blend then copies its opaque runs and
    // skips what lies outside them.
    static bool Copy(const PixelBuffer& from, PixelRect src, const PixelBuffer& to, PixelRect dst, Mod mod, bool blend,
                     bool asScaled = false, const AlphaRuns* runs = nullptr, PixelRect origin = {});
    // `src` of `from` resized to `to`'s whole size, nearest pixel, sampled
    // as SDL samples a scaled copy.
    static void Resize(const PixelBuffer& from, PixelRect src, const PixelBuffer& to);
};

}  // namespace hop
