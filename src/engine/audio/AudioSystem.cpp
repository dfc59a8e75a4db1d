/*
 * Finds clips by name, measures their length from the file itself and hands playback to one back
 * end. FindClip does the lookup once per name and keeps the result, good or bad, in clips_;
 * PlayMusic and the audio sources take file and length from there. The constructor publishes the
 * object as the global instance, and the destructor clears it again.
 */
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/Time.hpp"
#include "engine/audio/MixerAudioBackend.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/platform/DataFolder.hpp"

namespace hop {
namespace {
AudioSystem* g_audio = nullptr;

uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

AudioSystem::AudioSystem(bool withDevice) {
    if (withDevice) {
        std::string error;
        // Open gives null when there is no usable device; the silent back end then takes over, so
        // backend_ is set in either case.
        backend_ = MixerAudioBackend::Open(error);
        if (!backend_) std::fprintf(stderr, "hopscape: %s; playing silently\n", error.c_str());
    }
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    g_audio = this;
}

AudioSystem::~AudioSystem() {
    // A newer instance may have replaced this one, and its pointer must stay.
    if (g_audio == this) g_audio = nullptr;
}

AudioSystem* AudioSystem::Instance() { return g_audio; }

bool AudioSystem::WavLength(const std::string& file, double& seconds, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "sound file not found: " + file;
        return false;
    }
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) ||
        std::memcmp(head + 8, "WAVE", 4)) {
        error = "not a WAV file: " + file;
        return false;
    }
    uint32_t byteRate = 0;
    // Walks the chunks: eight bytes of name and size, then the body. Chunks other than format and
    // data are skipped.
    for (unsigned char ch[8]; in.read(reinterpret_cast<char*>(ch), 8);) {
        const uint32_t size = Le32(ch + 4);
        if (!std::memcmp(ch, "fmt ", 4)) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
            byteRate = Le32(fmt + 8);
            (void)Le16(fmt);
            // Only 16 bytes of the body were read, so skip the rest, plus the padding byte after
            // an odd size: 18 skips 2, 19 skips 4.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(ch, "data", 4)) {
            if (byteRate == 0) break;
            // 176400 data bytes at 88200 bytes per second last 2 seconds.
            seconds = static_cast<double>(size) / byteRate;
            return true;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    error = "WAV file without a format or data chunk: " + file;
    return false;
}

bool AudioSystem::OggLength(const std::string& file, double& seconds, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file;
        return false;
    }
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first page holds the Vorbis identification header (the rate sits
    // 12 bytes into it); the last page's granule position counts the samples.
    const size_t id = data.find("\x01vorbis");
    const size_t lastPage = data.rfind("OggS");
    // Both reads below must lie within the data: the rate ends 16 bytes after the header's start,
    // the granule position 14 bytes after the page's.
    if (data.compare(0, 4, "OggS") != 0 || id == std::string::npos || id + 16 > data.size() ||
        lastPage == std::string::npos || lastPage + 14 > data.size()) {
        error = "not an Ogg Vorbis file: " + file;
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const uint32_t rate = Le32(bytes + id + 12);
    // The 64-bit count is joined from two little-endian halves; 88200 samples at a rate of 44100
    // give 2 seconds.
    const uint64_t samples = Le32(bytes + lastPage + 6) | (uint64_t(Le32(bytes + lastPage + 10)) << 32);
    if (rate == 0) {
        error = "Ogg Vorbis file without a sample rate: " + file;
        return false;
    }
    seconds = static_cast<double>(samples) / rate;
    return true;
}

const AudioSystem::Clip& AudioSystem::FindClip(std::string_view name) {
    std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    Clip clip;
    const std::string base = DataFolder::GeneratedDir();
    clip.file = base + "/sounds/" + key + ".wav";
    // Songs are streamed: a compressed copy is preferred where one was made.
    std::error_code ec;
    if (!std::filesystem::exists(clip.file, ec)) clip.file = base + "/music/" + key + ".ogg";
    if (!std::filesystem::exists(clip.file, ec)) clip.file = base + "/music/" + key + ".wav";
    std::string error;
    const bool ogg = clip.file.size() > 4 && clip.file.compare(clip.file.size() - 4, 4, ".ogg") == 0;
    clip.ok = ogg ? OggLength(clip.file, clip.length, error) : WavLength(clip.file, clip.length, error);
    if (!clip.ok) std::fprintf(stderr, "hopscape: sound \"%s\": %s\n", key.c_str(), error.c_str());
    // Failures are stored too, so a missing sound is reported once and not searched for again.
    // Later insertions into an unordered_map leave references to its elements valid, so a returned
    // clip stays usable.
    return clips_[key] = clip;
}

void AudioSystem::PlayMusic(std::string_view name, bool loop) {
    if (musicVoice_ < 0) musicVoice_ = backend_->NewVoice();
    const Clip& c = FindClip(name);
    if (c.ok) backend_->Play(musicVoice_, c.file, c.length, loop, 0.7f);
}

void AudioSystem::StopMusic() {
    if (musicVoice_ >= 0) backend_->Stop(musicVoice_);
}

void AudioSystem::SetMusicLoop(bool loop) {
    if (musicVoice_ >= 0) backend_->SetLoop(musicVoice_, loop);
}

bool AudioSystem::IsMusicPlaying() const { return musicVoice_ >= 0 && backend_->IsPlaying(musicVoice_); }

// A frame longer than a second counts as one: after a stall of 2.5 seconds the silent voices move
// on by 1.
void AudioSystem::OnEndFrame() { backend_->Update(std::min(Time::UnscaledDeltaTime(), 1.0)); }

}  // namespace hop
