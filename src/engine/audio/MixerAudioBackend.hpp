#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

struct Mix_Chunk;

namespace hop {

// SDL_mixer: one mixer channel per voice. Every clip is started as an
// endless loop; a channel effect counts the bytes of each pass and, at the
// start of a new pass, silences and ends the voice unless its loop flag is
// set by then. That makes "play, then set loop" seamless.
class MixerAudioBackend : public AudioBackend {
public:
    // nullptr when no audio device can be opened.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    int NewVoice() override;
    void FreeVoice(int voice) override;
    void Play(int voice, const std::string& file, double length, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetLoop(int voice, bool loop) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Update(double realDt) override;
    bool Silent() const override { return false; }

    struct Voice;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const std::string& file);

    std::vector<std::unique_ptr<Voice>> voices_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace hop
