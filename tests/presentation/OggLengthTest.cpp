/*
 * Builds tiny Ogg files byte by byte, writes each in turn to one temporary file and checks the
 * song length that AudioSystem::OggLength reads back: the last page's granule position divided by
 * the sample rate. When no length can be had the call returns false and its error names the file,
 * which is checked for a zero rate, a foreign header, an empty file and a missing one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/audio/AudioSystem.hpp"

namespace hop {
namespace {

// An Ogg page header: capture pattern, version, flags, 64-bit granule position.
std::string Page(uint64_t granule, const std::string& body) {
    std::string p = "OggS";
    p += '\0';
    p += '\0';
    // Lowest byte first, as Ogg stores it: 441000 is 0x6BAA8, so the bytes are A8 BA 06 and then
    // five zeros.
    for (int i = 0; i < 8; ++i) p += static_cast<char>((granule >> (8 * i)) & 0xff);
    p += std::string(14, '\0');  // serial, sequence, checksum, segment count
    return p + body;
}

std::string VorbisId(uint32_t rate) {
    std::string h = "\x01vorbis";
    h += std::string(4, '\0');  // version
    h += '\x02';                // channels
    for (int i = 0; i < 4; ++i) h += static_cast<char>((rate >> (8 * i)) & 0xff);
    return h + std::string(16, '\0');
}

TEST(OggLengthTest, SongLengthFromTheRateAndTheLastGranule) {
    const std::string file = ::testing::TempDir() + "/song.ogg";
    const struct {
        std::string bytes;
        bool ok;
        double seconds;
    } cases[] = {
        {Page(0, VorbisId(44100)) + Page(0, "comments") + Page(441000, "audio"), true, 10.0},
        {Page(0, VorbisId(22050)) + Page(33075, "audio"), true, 1.5},
        {Page(0, VorbisId(0)) + Page(100, "audio"), false, 0},
        {"RIFF....WAVEfmt ", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // OggLength opens the file.
        std::ofstream(file, std::ios::binary) << c.bytes;
        double seconds = -1;
        std::string error;
        EXPECT_EQ(AudioSystem::OggLength(file, seconds, error), c.ok) << error;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(seconds, c.seconds);
        } else {
            EXPECT_NE(error.find(file), std::string::npos) << error;
        }
    }
    // Removing the file also sets up the last case, a path where nothing exists.
    std::remove(file.c_str());
    double seconds = 0;
    std::string error;
    EXPECT_FALSE(AudioSystem::OggLength(file, seconds, error));
    EXPECT_NE(error.find(file), std::string::npos);
}

}  // namespace
}  // namespace hop
