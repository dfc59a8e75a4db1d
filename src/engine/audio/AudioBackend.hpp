#pragma once
#include <string>

namespace hop {

// Plays clips on voices; one voice per audio source (and one for music).
// The loop flag of a voice may change while it plays and is read at the end
// of each pass, so "play, then set loop" loops the current playback.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int NewVoice() = 0;
    virtual void FreeVoice(int voice) = 0;
    virtual void Play(int voice, const std::string& file, double length, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void Update(double realDt) = 0;  // once per frame
    virtual bool Silent() const = 0;
};

}  // namespace hop
