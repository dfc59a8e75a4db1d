#include "core/SoundManager.hpp"

namespace hop {

Ref<SoundManager> SoundManager::Instance;
bool SoundManager::soundEnabled = true;
bool SoundManager::musicEnabled = true;

void SoundManager::PlaySound(AudioSource* source) {
    if (!source || !soundEnabled) return;
}

void SoundManager::PlayMusic(AudioSource* source) {
    if (!source || !musicEnabled) return;
}

}  // namespace hop
