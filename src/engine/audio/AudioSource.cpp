/*
 * Passes one sound's playback to a voice of the current audio back end. The voice is claimed on
 * the first Play and kept until the destructor hands it back; without an audio system nothing
 * plays and the length reads zero.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioSystem.hpp"

namespace hop {

AudioSource::~AudioSource() {
    if (AudioSystem* a = AudioSystem::Instance(); a && voice_ >= 0) a->backend().FreeVoice(voice_);
}

void AudioSource::Play() {
    AudioSystem* a = AudioSystem::Instance();
    if (!a) return;
    if (voice_ < 0) voice_ = a->backend().NewVoice();
    const AudioSystem::Clip& c = a->FindClip(clip);
    if (c.ok) a->backend().Play(voice_, c.file, c.length, loop_, volume);
}

void AudioSource::Stop() {
    if (AudioSystem* a = AudioSystem::Instance(); a && voice_ >= 0) a->backend().Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* a = AudioSystem::Instance();
    return a && voice_ >= 0 && a->backend().IsPlaying(voice_);
}

void AudioSource::SetLoop(bool loop) {
    // Stored even when there is no voice yet, so the next Play starts with it.
    loop_ = loop;
    if (AudioSystem* a = AudioSystem::Instance(); a && voice_ >= 0) a->backend().SetLoop(voice_, loop);
}

double AudioSource::ClipLength() const {
    AudioSystem* a = AudioSystem::Instance();
    return a ? a->FindClip(clip).length : 0.0;
}

}  // namespace hop
