#pragma once
#include <vector>

#include "engine/audio/AudioBackend.hpp"

namespace hop {

// No device (headless runs, tests, a machine without sound): silent, but
// voices play for their clip's length on the real clock, so "is playing"
// and looping behave as with sound.
class NullAudioBackend : public AudioBackend {
public:
    int NewVoice() override;
    void FreeVoice(int voice) override;
    void Play(int voice, const std::string& file, double length, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetLoop(int voice, bool loop) override;
    void SetVolume(int, float) override {}
    bool IsPlaying(int voice) const override;
    void Update(double realDt) override;
    bool Silent() const override { return true; }

private:
    struct Voice {
        bool used = false, playing = false, loop = false;
        double length = 0, elapsed = 0;
    };
    std::vector<Voice> voices_;
};

}  // namespace hop
