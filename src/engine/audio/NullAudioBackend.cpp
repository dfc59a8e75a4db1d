/*
 * Keeps playback state without making sound: Play starts a voice's clock, Update moves it by the
 * frame's time, and IsPlaying reads the outcome. Voice numbers are indexes into voices_, and freed
 * slots are handed out again before the list grows.
 */
#include "engine/audio/NullAudioBackend.hpp"

#include <cmath>

namespace hop {

int NullAudioBackend::NewVoice() {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].used) {
            voices_[i] = Voice{};
            voices_[i].used = true;
            return static_cast<int>(i);
        }
    voices_.push_back(Voice{});
    voices_.back().used = true;
    return static_cast<int>(voices_.size() - 1);
}

void NullAudioBackend::FreeVoice(int v) {
    if (v >= 0 && v < static_cast<int>(voices_.size())) voices_[v] = Voice{};
}

void NullAudioBackend::Play(int v, const std::string&, double length, bool loop, float) {
    if (v < 0 || v >= static_cast<int>(voices_.size())) return;
    Voice& voice = voices_[v];
    // An empty clip never starts, which also keeps a zero length away from the fmod in Update.
    voice.playing = length > 0;
    voice.loop = loop;
    voice.length = length;
    voice.elapsed = 0;
}

void NullAudioBackend::Stop(int v) {
    if (v >= 0 && v < static_cast<int>(voices_.size())) voices_[v].playing = false;
}

void NullAudioBackend::SetLoop(int v, bool loop) {
    if (v >= 0 && v < static_cast<int>(voices_.size())) voices_[v].loop = loop;
}

bool NullAudioBackend::IsPlaying(int v) const {
    return v >= 0 && v < static_cast<int>(voices_.size()) && voices_[v].playing;
}

void NullAudioBackend::Update(double dt) {
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        // With a length of 2, 1.9 plus 0.3 gives 2.2: a looping voice goes on from 0.2, any other
        // stops.
        v.elapsed += dt;
        if (v.elapsed < v.length) continue;
        if (v.loop)
            v.elapsed = std::fmod(v.elapsed, v.length);  // the flag as it is at the end of the pass
        else
            v.playing = false;
    }
}

}  // namespace hop
