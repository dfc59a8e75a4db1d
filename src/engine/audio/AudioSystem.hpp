#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/System.hpp"

namespace hop {

class AudioBackend;

// The game's sounds: clips by name from the generated sound and music
// folders, one back end (SDL_mixer, or silent without a device) and one
// music voice. Audio ignores the time scale.
class AudioSystem : public System {
public:
    struct Clip {
        std::string file;
        double length = 0.0;  // seconds, from the WAV header
        bool ok = false;
    };

    // `withDevice` false: the silent back end (tests, headless runs).
    explicit AudioSystem(bool withDevice);
    ~AudioSystem() override;
    static AudioSystem* Instance();

    // "Jump" -> sounds/Jump.wav, else music/Jump.wav, under the generated folder.
    const Clip& FindClip(std::string_view name);
    // Reads WAV lengths: seconds of sample data, or false with a message.
    static bool WavLength(const std::string& file, double& seconds, std::string& error);
    static bool OggLength(const std::string& file, double& seconds, std::string& error);

    void PlayMusic(std::string_view name, bool loop = true);
    void StopMusic();
    void SetMusicLoop(bool loop);
    bool IsMusicPlaying() const;

    AudioBackend& backend() { return *backend_; }
    void OnEndFrame() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::unordered_map<std::string, Clip> clips_;
    int musicVoice_ = -1;
};

}  // namespace hop
