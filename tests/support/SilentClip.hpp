#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace hop::test {

// A one-second silent WAV clip, so sound tests do not depend on the
// generated sounds having been built.
inline void WriteSilentClip(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary);
    const uint32_t rate = 8000, bytes = rate * 2;  // one second, mono, 16 bit
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < bytes; ++i) f.put(0);
}

}  // namespace hop::test
