/*
 * Mixes float buffers, measures and adjusts their level, and converts them to and from 16-bit mono
 * WAV. Levels are computed in decibels relative to a magnitude of 1 and applied as one linear
 * factor, so the balance within a buffer is kept. The writer emits a fixed 44-byte header followed
 * by the samples, and the reader accepts just that layout.
 */
#include "Pcm.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

namespace hopscape::synth {

void mixInto(Samples& dst, const Samples& src, std::size_t offset, bool wrap) {
    // An empty destination would make the modulo below divide by zero.
    if (dst.empty()) return;
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::size_t at = offset + i;
        if (at >= dst.size()) {
            if (!wrap) break;
            // With 100 samples in dst, offset 90 and i = 15, position 105 becomes 5. The modulo
            // also handles a src several times longer than dst.
            at %= dst.size();
        }
        dst[at] += src[i];
    }
}

double peakDb(const Samples& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak > 0 ? 20.0 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

double rmsDb(const Samples& s) {
    if (s.empty()) return -std::numeric_limits<double>::infinity();
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    const double rms = std::sqrt(sum / static_cast<double>(s.size()));
    return rms > 0 ? 20.0 * std::log10(rms) : -std::numeric_limits<double>::infinity();
}

LevelReport applyLevel(Samples& s, std::optional<double> targetRmsDb, double ceilingDb) {
    LevelReport report;
    const double peak = peakDb(s);
    // Silence has a peak of minus infinity and no gain could bring it to a target, so it stays
    // unchanged with a default report.
    if (!std::isfinite(peak)) return report;
    double gain = targetRmsDb ? *targetRmsDb - rmsDb(s) : 0.0;
    // With a peak of -6, an RMS of -20, a target of -12 and a ceiling of -1.1, the wanted gain of
    // 8 would put the peak at 2, so the gain becomes 4.9.
    if (peak + gain > ceilingDb) {
        // Without a target, lowering a loud buffer is no missed goal, so the flag stays false.
        report.ceilingLimited = targetRmsDb.has_value();
        gain = ceilingDb - peak;
    }
    report.gainDb = gain;
    const auto factor = static_cast<float>(std::pow(10.0, gain / 20.0));
    for (float& x : s) x *= factor;
    return report;
}

namespace {

void put32(std::ofstream& out, std::uint32_t v) {
    // Shifting out the bytes gives the little-endian order WAV requires, whatever the byte order
    // of the host.
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}
std::uint32_t get32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t get16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

bool writeWav(const std::string& path, const Samples& s, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size excludes its own tag and size field: 44 header bytes minus 8.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: one channel of two-byte samples.
    put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float x : s) {
        // Round and saturate: a value past full scale must never wrap around.
        const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return static_cast<bool>(out);
}

std::optional<Samples> readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened yields no bytes and is turned away by this size test.
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVEfmt ", 8) != 0)
        return std::nullopt;
    const unsigned char* h = bytes.data();
    if (get16(h + 20) != 1 || get16(h + 22) != 1 || get16(h + 34) != 16 || std::memcmp(h + 36, "data", 4) != 0)
        return std::nullopt;
    const std::uint32_t dataBytes = get32(h + 40);
    if (44 + std::size_t(dataBytes) > bytes.size()) return std::nullopt;
    Samples s(dataBytes / 2);
    // Dividing by 32767 mirrors the scale in writeWav, so a full-scale 1.0 reads back as 1.0.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(static_cast<std::int16_t>(get16(h + 44 + 2 * i))) / 32767.0f;
    return s;
}

}  // namespace hopscape::synth
