#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace hop {

// SDL_mixer: one mixer channel per voice. Every clip is started as an
// endless loop; a channel effect counts the bytes of each pass and, at the
// start of a new pass, silences and ends the voice unless its loop flag is
// set by then. That makes "play, then set loop" seamless.
//
// Songs (files in a "music" folder) are streamed from disk instead, one at a
// time: decoded whole they held most of the game's memory. A song's loop
// flag is honoured at the end of the pass it changed in, to within a frame.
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
    static bool IsSong(const std::string& file);
    void PlaySong(int voice, const std::string& file, bool loop, float volume);
    void StopSong();

    std::vector<std::unique_ptr<Voice>> voices_;
    // The streamed song and the voice that plays it (-1: none).
    Mix_Music* song_ = nullptr;
    std::string songFile_;
    int songVoice_ = -1;
    bool songLoops_ = false;       // how the stream was started
    bool songLoopWanted_ = false;  // the voice's loop flag now
    double songPosition_ = 0.0;    // seconds into the pass at the last update
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace hop
