/*
 * Copies rectangles of 32-bit ARGB pixels between buffers in memory, blending, tinting and fading
 * with the same rounding as SDL's own routines. Copy asks Draws whether it can handle the
 * combination, clips both rectangles, then hands each row to a plain memory copy or to one of
 * three row blends. Each blend has a scalar form that defines the result, and SSE2 and AVX2 forms
 * that have to give the same bytes; the shared flag Wide picks between the last two. Premultiply
 * and Resize prepare pictures ahead of time, so that drawing them later needs less work per pixel
 * or no scaling.
 */
#include "engine/render/SoftBlitter.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/render/AlphaRuns.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define HOP_WIDE 1
// Lets single functions use AVX2 while the rest of the file is built for the baseline processor. A
// function marked with it may only be called once the processor is known to support AVX2, which is
// what Wide records.
#define HOP_AVX2 __attribute__((target("avx2")))
#endif

namespace hop {
namespace {

uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xFFu; }

// SDL's blend for a picture with alpha, untinted: products shifted by 8,
// the alpha byte too, transparent pixels skipped and opaque ones copied.
uint32_t PixelAlpha(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    // Both shortcuts change the result, not only the speed. With the formula below, a transparent
    // pixel over 100 would give 100 * 255 >> 8 = 99, and an opaque 255 would come out as 254.
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The alpha byte is scaled by 255 rather than by itself. Example with a = 128: colour 200
        // over 100 gives (200 * 128 >> 8) + (100 * 127 >> 8) = 100 + 49 = 149, while alpha over an
        // opaque target gives 127 + 126 = 253, so the target's alpha does not stay at 255.
        const uint32_t sm = shift == 24 ? 255 : a;
        const uint32_t v = ((Channel(s, shift) * sm) >> 8) + ((Channel(d, shift) * (255 - a)) >> 8);
        out |= std::min(v, 255u) << shift;
    }
    return out;
}

// The destination's half of the generated blend, for a premultiplied pixel.
uint32_t Premultiplied(uint32_t x, uint32_t d) {
    // Each colour of x must be no larger than its alpha. The sum is then at most a + (255 - a) =
    // 255, and no channel carries into the next one when they are joined. Example: alpha 128,
    // colour 100 over 200 gives 100 + 127 * 200 / 255 = 199.
    const uint32_t k = 255 - (x >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= (Channel(x, shift) + k * Channel(d, shift) / 255) << shift;
    return out;
}

// SDL's generated blitters: tint and fade, then (blending) premultiply and
// blend, each product divided by 255.
uint32_t Generated(uint32_t s, uint32_t d, SoftBlitter::Mod m, bool srcAlpha, bool blend) {
    // Each step rounds down on its own, so the order tint, premultiply, blend has to be the same
    // in the vector versions. Example: red 255 with alpha 200 and fade 128 gets a = 100 and red
    // 100; over a target red of 50 that adds 155 * 50 / 255 = 30, giving 130.
    uint32_t r = Channel(s, 16) * m.r / 255, g = Channel(s, 8) * m.g / 255, b = Channel(s, 0) * m.b / 255;
    const uint32_t a = (srcAlpha ? s >> 24 : 255u) * m.a / 255;
    // Without blending the target pixel d plays no part, and the colours are stored without being
    // multiplied by alpha.
    if (!blend) return a << 24 | r << 16 | g << 8 | b;
    // At alpha 255 the multiplication would change nothing, since r * 255 / 255 is r, so skipping
    // it only saves time. The vector versions do it regardless and still agree.
    if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
    }
    return Premultiplied(a << 24 | r << 16 | g << 8 | b, d);
}

#if defined(__SSE2__)
// x / 255 rounded down, exact for every product of two bytes.
inline __m128i Div255(__m128i x) {
    // The largest input is 255 * 255 = 65025, and 65025 + 1 + 254 = 65280 still fits an unsigned
    // 16-bit lane. At the first step, 254 gives 255 >> 8 = 0 and 255 gives 256 >> 8 = 1, as true
    // division does.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Every 16-bit lane of a pixel (B G R A) set to its alpha lane.
inline __m128i SpreadAlpha(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels (16-bit lanes) of the PixelAlpha blend, before the special cases.
inline __m128i PixelAlphaPair(__m128i s, __m128i d) {
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i a = SpreadAlpha(s);
    const __m128i sm = _mm_or_si128(a, alphaLane);  // the alpha byte is scaled by 255
    // For a byte, flipping all eight bits equals 255 - a. Products of two bytes fit 16 unsigned
    // bits, so keeping the low half of each multiplication loses nothing, and the shifts must be
    // the logical ones.
    const __m128i dm = _mm_xor_si128(a, _mm_set1_epi16(255));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sm), 8), _mm_srli_epi16(_mm_mullo_epi16(d, dm), 8));
}

// Two premultiplied pixels over two: the destination's half of the sum.
inline __m128i PremultipliedPair(__m128i x, __m128i d) {
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), SpreadAlpha(x));
    return _mm_add_epi16(x, Div255(_mm_mullo_epi16(k, d)));
}

// Vector form of Generated for two pixels. The lanes of mod must be in the order B G R A, like the
// unpacked pixels.
inline __m128i GeneratedPair(__m128i s, __m128i d, __m128i mod, bool blend) {
    __m128i x = Div255(_mm_mullo_epi16(s, mod));
    if (!blend) return x;
    const __m128i rgb = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i a = SpreadAlpha(x);
    // The alpha lane is multiplied by 255 and divided by 255 again, which leaves it exact, while
    // the colour lanes are multiplied by the faded alpha.
    return PremultipliedPair(Div255(_mm_mullo_epi16(x, _mm_or_si128(_mm_and_si128(a, rgb), alphaLane))), d);
}
#endif

// Blends a row of premultiplied pixels over the target, four at a time, and the rest singly.
void PremultipliedRow(const uint32_t* s, uint32_t* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alpha = _mm_and_si128(sp, alphaMask);
        // Skipping relies on premultiplied pixels: where alpha is 0 the colours are 0 too, so the
        // sum would give back the target unchanged.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sp);
            continue;
        }
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo = PremultipliedPair(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
        const __m128i hi = PremultipliedPair(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    // Finishes the last zero to three pixels, or the whole row when SSE2 is not available.
    for (; i < n; ++i) d[i] = Premultiplied(s[i], d[i]);
}

void PixelAlphaRow(const uint32_t* s, uint32_t* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alpha = _mm_and_si128(sp, alphaMask);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        const __m128i full = _mm_cmpeq_epi32(alpha, alphaMask);
        // The masks cover whole pixels, four bits each, so 0xFFFF means that all four pixels
        // passed the test.
        const int clearBits = _mm_movemask_epi8(clear), fullBits = _mm_movemask_epi8(full);
        if (clearBits == 0xFFFF) continue;  // all four transparent
        if (fullBits == 0xFFFF) {           // all four opaque
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sp);
            continue;
        }
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo = PixelAlphaPair(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
        const __m128i hi = PixelAlphaPair(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
        __m128i out = _mm_packus_epi16(lo, hi);
        // In a mixed group the formula was applied to all four pixels, which is one too low for
        // many values at alpha 0 and 255. These two selections put back the source where it is
        // opaque and the target where the source is transparent, as PixelAlpha does.
        out = _mm_or_si128(_mm_andnot_si128(full, out), _mm_and_si128(full, sp));
        out = _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, dp));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    for (; i < n; ++i) d[i] = PixelAlpha(s[i], d[i]);
}

void GeneratedRow(const uint32_t* s, uint32_t* d, int n, SoftBlitter::Mod m, bool srcAlpha, bool blend) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The arguments run from the highest lane down, so blue ends up in lane 0 and alpha in lane 3,
    // matching a 0xAARRGGBB pixel unpacked from memory.
    const __m128i mod = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i opaque = srcAlpha ? zero : alphaMask;  // a picture without alpha reads as opaque
    for (; i + 4 <= n; i += 4) {
        // Forcing the alpha byte to 255 here makes the spare byte of a picture without alpha
        // irrelevant, as the srcAlpha choice does in Generated. The skip below applies only when
        // blending, because a plain copy has to write transparent pixels too.
        const __m128i sp = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), opaque);
        // Four transparent pixels leave the target as it is.
        if (blend && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alphaMask), zero)) == 0xFFFF) continue;
        const __m128i dp = blend ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)) : zero;
        const __m128i lo = GeneratedPair(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), mod, blend);
        const __m128i hi = GeneratedPair(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), mod, blend);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) d[i] = Generated(s[i], d[i], m, srcAlpha, blend);
}

#if defined(HOP_WIDE)
// The same eight pixels at a time where the processor has AVX2; the last
// few of a row go through masked loads and stores.
HOP_AVX2 inline __m256i Div255x8(__m256i x) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

HOP_AVX2 inline __m256i SpreadAlphax8(__m256i x) {
    // These 256-bit shuffles work within each 128-bit half, as do the unpack and pack instructions
    // in the rows below. The pixels therefore come back in their original order with no extra
    // permutation.
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

HOP_AVX2 inline __m256i AlphaLanex8() { return _mm256_set1_epi64x(static_cast<long long>(0x00FF000000000000ull)); }

HOP_AVX2 inline __m256i PixelAlphaPairx8(__m256i s, __m256i d) {
    const __m256i a = SpreadAlphax8(s);
    const __m256i sm = _mm256_or_si256(a, AlphaLanex8());
    const __m256i dm = _mm256_xor_si256(a, _mm256_set1_epi16(255));
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, sm), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d, dm), 8));
}

HOP_AVX2 inline __m256i PremultipliedPairx8(__m256i x, __m256i d) {
    const __m256i k = _mm256_sub_epi16(_mm256_set1_epi16(255), SpreadAlphax8(x));
    return _mm256_add_epi16(x, Div255x8(_mm256_mullo_epi16(k, d)));
}

HOP_AVX2 inline __m256i GeneratedPairx8(__m256i s, __m256i d, __m256i mod, bool blend) {
    __m256i x = Div255x8(_mm256_mullo_epi16(s, mod));
    if (!blend) return x;
    const __m256i rgb = _mm256_set1_epi64x(static_cast<long long>(0x0000FFFFFFFFFFFFull));
    const __m256i a = SpreadAlphax8(x);
    return PremultipliedPairx8(
        Div255x8(_mm256_mullo_epi16(x, _mm256_or_si256(_mm256_and_si256(a, rgb), AlphaLanex8()))), d);
}

// Selects the first n of eight pixels: n = 3 sets lanes 0, 1 and 2. Masked loads read the other
// lanes as zero without touching their memory, and masked stores leave them alone, so a row's tail
// never reaches past its end.
HOP_AVX2 inline __m256i TailMask(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

HOP_AVX2 void PixelAlphaRowx8(const uint32_t* s, uint32_t* d, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (int i = 0; i < n; i += 8) {
        const bool whole = i + 8 <= n;
        const __m256i mask = whole ? _mm256_set1_epi32(-1) : TailMask(n - i);
        const auto* sv = reinterpret_cast<const __m256i*>(s + i);
        const __m256i sp =
            whole ? _mm256_loadu_si256(sv) : _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
        const __m256i alpha = _mm256_and_si256(sp, alphaMask);
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        const __m256i full = _mm256_cmpeq_epi32(alpha, alphaMask);
        // Lanes beyond the end of the row were loaded as zero and count as transparent, so a tail
        // whose real pixels are all transparent is skipped as well.
        if (_mm256_movemask_epi8(clear) == -1) continue;  // all transparent
        __m256i out = sp;
        // A tail never counts as all opaque because of its zero lanes. It takes the blending path,
        // and the selection by full still restores its opaque pixels exactly.
        if (_mm256_movemask_epi8(full) != -1) {
            const __m256i dp = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i))
                                     : _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
            const __m256i lo = PixelAlphaPairx8(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero));
            const __m256i hi = PixelAlphaPairx8(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero));
            out = _mm256_packus_epi16(lo, hi);
            out = _mm256_blendv_epi8(out, sp, full);
            out = _mm256_blendv_epi8(out, dp, clear);
        }
        if (whole)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, out);
    }
}

// Eight-pixel form of GeneratedRow. In a tail, lanes beyond the row may be given alpha 255 by the
// opaque mask; their results are computed but the masked store drops them.
HOP_AVX2 void GeneratedRowx8(const uint32_t* s, uint32_t* d, int n, SoftBlitter::Mod m, bool srcAlpha, bool blend) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i mod =
        _mm256_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i opaque = srcAlpha ? zero : alphaMask;
    for (int i = 0; i < n; i += 8) {
        const bool whole = i + 8 <= n;
        const __m256i mask = whole ? _mm256_set1_epi32(-1) : TailMask(n - i);
        const __m256i sp = _mm256_or_si256(whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i))
                                                 : _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask),
                                           opaque);
        // Transparent pixels leave the target as it is.
        if (blend && _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(sp, alphaMask), zero)) == -1) continue;
        const __m256i dp = !blend  ? zero
                           : whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i))
                                   : _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
        const __m256i lo = GeneratedPairx8(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero), mod, blend);
        const __m256i hi = GeneratedPairx8(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero), mod, blend);
        const __m256i out = _mm256_packus_epi16(lo, hi);
        if (whole)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, out);
    }
}

HOP_AVX2 void PremultipliedRowx8(const uint32_t* s, uint32_t* d, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (int i = 0; i < n; i += 8) {
        const bool whole = i + 8 <= n;
        const __m256i mask = whole ? _mm256_set1_epi32(-1) : TailMask(n - i);
        const __m256i sp = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i))
                                 : _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
        const __m256i alpha = _mm256_and_si256(sp, alphaMask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;  // all transparent
        __m256i out = sp;
        // An opaque tail goes through the blend because of its zero lanes, with the same outcome:
        // at alpha 255 the target's share is 0 and the source is stored as it is.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) != -1) {
            const __m256i dp = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i))
                                     : _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
            const __m256i lo = PremultipliedPairx8(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero));
            const __m256i hi = PremultipliedPairx8(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero));
            out = _mm256_packus_epi16(lo, hi);
        }
        if (whole)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, out);
    }
}

// Set once at start-up and changed afterwards only by UseWide. It must not become true on a
// processor without AVX2, since the row functions it selects would then hit illegal instructions.
bool Wide = __builtin_cpu_supports("avx2");
#endif

// The rows of a small picture on an atlas page lie far apart in memory and
// the processor does not fetch them ahead by itself: ask for a row a few
// below the one being drawn (a fifth off a whole frame).
constexpr int Ahead = 4;

void Prefetch(const uint32_t* s, uint32_t* d, int rows, int w, const PixelBuffer& from, const PixelBuffer& to,
              bool blend) {
    if (w <= 0) return;
    // The pitch is in bytes, so the step to another row is made on byte pointers.
    const char* ps = reinterpret_cast<const char*>(s) + rows * static_cast<ptrdiff_t>(from.pitch);
    const char* pd = reinterpret_cast<const char*>(d) + rows * static_cast<ptrdiff_t>(to.pitch);
    // One request per 64 bytes, with 63 added because a row can start in the middle of a cache
    // line. Ten pixels are 40 bytes but may straddle two lines, and the loop asks at 0 and 64. A
    // hint beyond the row is harmless, as prefetching does not fault.
    for (int k = 0; k < w * 4 + 63; k += 64) {
        __builtin_prefetch(ps + k);
        if (blend) __builtin_prefetch(pd + k);  // a blend reads the target too
    }
}

void PixelAlphaRun(const uint32_t* s, uint32_t* d, int n) {
#if defined(HOP_WIDE)
    Wide ? PixelAlphaRowx8(s, d, n) : PixelAlphaRow(s, d, n);
#else
    PixelAlphaRow(s, d, n);
#endif
}

// Row `row` of a picture with runs, its columns [c0, c0 + w) drawn at `d`.
template <typename Each>
void ForRuns(const AlphaRuns& runs, int row, int c0, int w, Each&& each) {
    // Calls each with the start column relative to c0, the length and whether the run is opaque;
    // gaps between runs are not reported, which leaves the target untouched there. Example: c0 =
    // 10 and w = 20 with a run at 5 of length 12 gives columns 10 to 16, so each(0, 7).
    const int c1 = c0 + w;
    // Stopping at the first run that begins at or after c1 needs the runs of a row to be ordered
    // by x.
    for (const AlphaRuns::Run* r = runs.begin(row); r != runs.end(row) && r->x < c1; ++r) {
        // The length shares its field with the Copied flag, which has to be masked off before it
        // is used as a number.
        const int a = std::max<int>(r->x, c0), b = std::min(r->x + (r->n & ~AlphaRuns::Copied), c1);
        if (a < b) each(a - c0, b - a, (r->n & AlphaRuns::Copied) != 0);
    }
}

}  // namespace

// Writes src.w * src.h pixels to out, row after row without padding, so out needs room for that
// many. Nothing is clipped here: src must lie inside the picture. Every colour written is at most
// its alpha, which is what the premultiplied rows depend on.
void SoftBlitter::Premultiply(const PixelBuffer& from, PixelRect src, Mod mod, uint32_t* out) {
    for (int row = 0; row < src.h; ++row) {
        const auto* s = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(from.pixels) +
                                                          static_cast<ptrdiff_t>(src.y + row) * from.pitch) +
                        src.x;
        // Blending over black leaves exactly the source's half of the sum.
        for (int col = 0; col < src.w; ++col) out[row * src.w + col] = Generated(s[col], 0, mod, from.alpha, true);
    }
}

void SoftBlitter::UseWide(bool on) {
#if defined(HOP_WIDE)
    // Asking for the wide rows has no effect where the processor lacks AVX2; turning them off
    // always works and selects the narrower rows.
    Wide = on && __builtin_cpu_supports("avx2");
#else
    (void)on;
#endif
}

bool SoftBlitter::Draws(const PixelBuffer& from, const PixelBuffer& to, Mod mod, bool blend, bool asScaled) {
    if (!from.pixels || !to.pixels) return false;
    // The three bytes combined with AND give 255 only if each of them is 255, so any coloured or
    // darkened modulation counts as a tint.
    const bool tint = (mod.r & mod.g & mod.b) != 255, fade = mod.a != 255;
    // Tint and fade are already part of a premultiplied picture, so it is accepted only for a
    // blend with neutral modulation.
    if (from.premultiplied) return blend && !tint && !fade && !asScaled;
    // An untinted copy moves the pixels unchanged, alpha byte included, so both sides must agree
    // on whether that byte means anything.
    if (!blend) return !fade && !asScaled && from.alpha == to.alpha;
    return from.alpha || tint || asScaled;  // SDL fades the others with its own rounding
}

bool SoftBlitter::Copy(const PixelBuffer& from, PixelRect src, const PixelBuffer& to, PixelRect dst, Mod mod,
                       bool blend, bool asScaled, const AlphaRuns* runs, PixelRect origin) {
    // False means nothing was drawn and the caller has to draw it another way. The sizes must
    // match because this routine does not scale.
    if (src.w != dst.w || src.h != dst.h || !Draws(from, to, mod, blend, asScaled)) return false;
    const bool tint = (mod.r & mod.g & mod.b) != 255, fade = mod.a != 255;
    // Clip to the picture, then to the target, moving the other rectangle alike.
    auto clip = [](PixelRect& a, PixelRect& b, int w, int h) {
        // The other rectangle has to move before a.x is reset to 0. Example: a target rectangle at
        // x = -3, 10 wide, moves the source start 3 to the right, and both become 7 wide.
        if (a.x < 0) b.x -= a.x, b.w += a.x, a.w += a.x, a.x = 0;
        if (a.y < 0) b.y -= a.y, b.h += a.y, a.h += a.y, a.y = 0;
        if (a.x + a.w > w) b.w = a.w = w - a.x;
        if (a.y + a.h > h) b.h = a.h = h - a.y;
    };
    // Each pass keeps the two sizes equal and only shrinks them, so the target pass cannot push
    // the source back outside its picture.
    clip(src, dst, from.w, from.h);
    clip(dst, src, to.w, to.h);
    // A rectangle clipped away entirely counts as drawn, since there is nothing left for the
    // caller to do. Widths can be negative here when it lay fully outside.
    if (src.w <= 0 || src.h <= 0) return true;
    // Runs describe the untinted, unfaded alpha blend: a fade would make their opaque parts
    // translucent, so copying those would be wrong. In the other cases the runs are ignored and
    // whole rows are drawn.
    const bool byRuns = runs && blend && !tint && !fade && !asScaled && !from.premultiplied;
    for (int row = 0; row < dst.h; ++row) {
        const auto* s = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(from.pixels) +
                                                          static_cast<ptrdiff_t>(src.y + row) * from.pitch) +
                        src.x;
        auto* d = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(to.pixels) +
                                              static_cast<ptrdiff_t>(dst.y + row) * to.pitch) +
                  dst.x;
        if (byRuns) {
            // Runs count columns and rows from the picture's own corner, while src is in page
            // coordinates. With origin.x = 64 and src.x clipped to 70, drawing starts at column 6
            // of the runs.
            const int c0 = src.x - origin.x, r0 = src.y - origin.y + row;
            auto ahead = [&](int rows) {
                ForRuns(*runs, r0 + rows, c0, dst.w,
                        [&](int at, int n, bool) { Prefetch(s + at, d + at, rows, n, from, to, true); });
            };
            // The first row requests rows 0 to 3, and after that each row requests the one four
            // below it, so every row is asked for once. The bounds keep the lookup within the
            // clipped rows of the picture.
            if (row == 0)
                for (int k = 0; k < Ahead && k < dst.h; ++k) ahead(k);
            if (row + Ahead < dst.h) ahead(Ahead);
            ForRuns(*runs, r0, c0, dst.w, [&](int at, int n, bool copied) {
                if (copied)
                    std::memcpy(d + at, s + at, static_cast<size_t>(n) * 4);
                else
                    PixelAlphaRun(s + at, d + at, n);
            });
            continue;
        }
        if (row == 0)
            for (int ahead = 0; ahead < Ahead && ahead < dst.h; ++ahead) Prefetch(s, d, ahead, dst.w, from, to, blend);
        if (row + Ahead < dst.h) Prefetch(s, d, Ahead, dst.w, from, to, blend);
        // Order matters: a premultiplied source must not reach the other blends, which would
        // multiply by its alpha again. What asScaled changes is the arithmetic: an untinted pixel
        // of alpha 128 over an opaque target leaves alpha 255 through the generated blend, but 253
        // through PixelAlpha.
        if (from.premultiplied)
#if defined(HOP_WIDE)
            Wide ? PremultipliedRowx8(s, d, dst.w) : PremultipliedRow(s, d, dst.w);
#else
            PremultipliedRow(s, d, dst.w);
#endif
        else if (!blend && !tint)
            std::memcpy(d, s, static_cast<size_t>(dst.w) * 4);
        else if (blend && !tint && !fade && !asScaled)
            PixelAlphaRun(s, d, dst.w);
        else
#if defined(HOP_WIDE)
            Wide ? GeneratedRowx8(s, d, dst.w, mod, from.alpha, blend)
                 : GeneratedRow(s, d, dst.w, mod, from.alpha, blend);
#else
            GeneratedRow(s, d, dst.w, mod, from.alpha, blend);
#endif
    }
    return true;
}

void SoftBlitter::Resize(const PixelBuffer& from, PixelRect src, const PixelBuffer& to) {
    // Leaves the target as it was when there is nothing to sample; the size checks also prevent a
    // division by zero below. src is not clipped and must lie inside the picture.
    if (!from.pixels || !to.pixels || src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0) return;
    // Sixteen-bit fixed-point steps from the middle of the first pixel.
    const uint32_t incx = (static_cast<uint32_t>(src.w) << 16) / static_cast<uint32_t>(to.w);
    // Shrinking 10 rows to 4 gives a step of 2.5 and a start of 1.25, so the positions 1.25, 3.75,
    // 6.25 and 8.75 pick rows 1, 3, 6 and 8. Starting half a step in keeps the last position below
    // src.h. The shift fits 32 bits for sides up to 65535.
    const uint32_t incy = (static_cast<uint32_t>(src.h) << 16) / static_cast<uint32_t>(to.h);
    uint32_t posy = incy / 2;
    for (int row = 0; row < to.h; ++row, posy += incy) {
        const auto* s = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(from.pixels) +
                                                          static_cast<ptrdiff_t>(src.y + (posy >> 16)) * from.pitch) +
                        src.x;
        auto* d =
            reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(to.pixels) + static_cast<ptrdiff_t>(row) * to.pitch);
        // The column position starts afresh on each row, so every row samples the same columns.
        // Pixels are picked whole and not averaged, which keeps their colour and alpha pairs
        // intact.
        uint32_t posx = incx / 2;
        for (int col = 0; col < to.w; ++col, posx += incx) d[col] = s[posx >> 16];
    }
}

}  // namespace hop
