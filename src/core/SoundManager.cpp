#include "core/SoundManager.hpp"

#include "engine/audio/AudioSource.hpp"

namespace hop {

Ref<SoundManager> SoundManager::Instance;
bool SoundManager::soundEnabled = true;
bool SoundManager::musicEnabled = true;

void SoundManager::PlaySound(AudioSource* source) {
    if (source && soundEnabled) source->Play();
}

void SoundManager::PlayMusic(AudioSource* source) {
    if (source && musicEnabled) source->Play();
}

}  // namespace hop
