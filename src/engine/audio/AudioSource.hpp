#pragma once
#include <string>

#include "engine/Component.hpp"

namespace hop {

// One sound of a scene with its own voice: Play restarts it from the start,
// different sources overlap. Stops when its object goes away (a scene load
// silences the old scene's sounds).
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clipName, bool looping = false) : clip(std::move(clipName)), loop_(looping) {}
    AudioSource(const AudioSource& other)
        : Component(other), clip(other.clip), volume(other.volume), loop_(other.loop_) {}
    ~AudioSource() override;

    std::string clip;  // "Jump", "GameLoopBasic", ...
    float volume = 1.0f;

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Applies to the playback under way, read at the end of each pass.
    void SetLoop(bool loop);
    bool loop() const { return loop_; }
    double ClipLength() const;  // seconds

    void OnDisable() override { Stop(); }

private:
    bool loop_ = false;
    int voice_ = -1;
};

}  // namespace hop
