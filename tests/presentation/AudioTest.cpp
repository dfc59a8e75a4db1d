#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "presentation/PresentationFixture.hpp"

namespace hop::test {
namespace {

// A mono 16-bit WAV of `seconds` of silence, with an extra chunk before the
// data as some tools write.
std::string WriteWav(const char* name, double seconds, int rate = 22050) {
    // One folder per process: ctest runs these tests side by side, and a
    // half-written clip of another process reads as "not a WAV file".
    const auto dir =
        std::filesystem::temp_directory_path() / ("hopscape-audio-test-" + std::to_string(getpid())) / "sounds";
    std::filesystem::create_directories(dir);
    const uint32_t data = static_cast<uint32_t>(seconds * rate) * 2;
    std::ofstream f(dir / (std::string(name) + ".wav"), std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + 12 + data);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("LIST", 4);
    u32(4);
    f.write("INFO", 4);
    f.write("data", 4);
    u32(data);
    for (uint32_t i = 0; i < data; ++i) f.put(0);
    return dir.parent_path().string();
}

class AudioTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        const std::string dir = WriteWav("Beep", 0.5);
        setenv("HOPSCAPE_GENERATED", dir.c_str(), 1);
        Load("audio", [this](Scene& s) { src = &s.Create("snd").Add<AudioSource>("Beep"); });
    }
    void TearDown() override { unsetenv("HOPSCAPE_GENERATED"); }
    AudioSource* src = nullptr;
};

TEST_F(AudioTest, ClipLengthComesFromTheHeader) {
    EXPECT_NEAR(src->ClipLength(), 0.5, 1e-6);
    double len = 0;
    std::string error;
    EXPECT_FALSE(AudioSystem::WavLength("/nonexistent/x.wav", len, error));
    EXPECT_NE(error.find("/nonexistent/x.wav"), std::string::npos);
}

TEST_F(AudioTest, LoopFlagSetWhilePlayingAppliesToThatPlayback) {
    src->Play();
    Frames(15);          // 0.25 s
    src->SetLoop(true);  // "play, then set loop"
    Frames(60);          // 1.25 s: past the first pass
    EXPECT_TRUE(src->IsPlaying());
    src->SetLoop(false);
    Frames(30);  // the current pass ends
    EXPECT_FALSE(src->IsPlaying());
}

TEST_F(AudioTest, PlayRestartsStopStopsAndTimeScaleIsIgnored) {
    Time::timeScale = 0.0;
    src->Play();
    Frames(24);   // 0.4 s
    src->Play();  // from the start again
    Frames(12);   // 0.6 s after the first start, 0.2 after the second
    EXPECT_TRUE(src->IsPlaying());
    src->Stop();
    EXPECT_FALSE(src->IsPlaying());
    Time::timeScale = 1.0;
}

TEST_F(AudioTest, DeactivationStopsTheSource) {
    src->Play();
    src->gameObject().SetActive(false);
    EXPECT_FALSE(src->IsPlaying());
}

}  // namespace
}  // namespace hop::test
