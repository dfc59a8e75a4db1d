/*
 * Plays effects and music through two static switches, which are loaded from the settings and
 * stored again at each flip. Since the switches are static, they outlast any one scene's manager.
 * A table links each clip name to the member that holds its source, and CreateAudio walks it to
 * build a manager with its sources.
 */
#include "core/SoundManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/platform/Settings.hpp"

namespace hop {

Ref<SoundManager> SoundManager::Instance;
bool SoundManager::soundEnabled = true;
bool SoundManager::musicEnabled = true;

namespace {
constexpr const char* SoundKey = "soundEnabled";
constexpr const char* MusicKey = "musicEnabled";

struct Slot {
    const char* clip;
    // A pointer to member names the field without an object, so one constant table can serve each
    // new manager.
    Ref<AudioSource> SoundManager::*field;
    bool music;  // tracks loop
};

// The number of rows must equal SlotCount: a larger count would leave rows with a null field
// pointer for CreateAudio to write through.
constexpr Slot Slots[SoundManager::SlotCount] = {
    {"BlockBreaking", &SoundManager::BlockBreaking, false},
    {"BlockFalling", &SoundManager::BlockFalling, false},
    {"BulletLauncher", &SoundManager::BulletLauncher, false},
    {"BulletHitting", &SoundManager::BulletHitting, false},
    {"EnemyDie", &SoundManager::EnemyDie, false},
    {"StoneFalling", &SoundManager::StoneFalling, false},
    {"Click", &SoundManager::Click, false},
    {"Levels", &SoundManager::Levels, true},
    {"Shop", &SoundManager::Shop, false},
    {"Ananas", &SoundManager::Ananas, false},
    {"Chest", &SoundManager::Chest, false},
    {"Coin", &SoundManager::Coin, false},
    {"Life", &SoundManager::Life, false},
    {"GameLoopBasic", &SoundManager::GameLoopBasic, true},
    {"GameLoopCastle", &SoundManager::GameLoopCastle, true},
    {"Jump", &SoundManager::Jump, false},
    {"Feder", &SoundManager::Feder, false},
    {"GameOver", &SoundManager::GameOver, false},
    {"Boost", &SoundManager::Boost, false},
    {"LostLife", &SoundManager::LostLife, false},
    {"LevelComplete", &SoundManager::LevelComplete, false},
    {"IncSum", &SoundManager::IncSum, false},
    {"Star", &SoundManager::Star, false},
};
}  // namespace

void SoundManager::Activate() {
    // Only a stored 1 means on; another number reads as off.
    soundEnabled = Settings::GetInt(SoundKey, 1) == 1;
    musicEnabled = Settings::GetInt(MusicKey, 1) == 1;
}

void SoundManager::PlaySound(AudioSource* source) {
    if (source && soundEnabled) source->Play();
}

void SoundManager::PlayMusic(AudioSource* source) {
    // The switch is tested only at the start, so a track already playing goes on after
    // musicEnabled turns false.
    if (source && musicEnabled) source->Play();
}

void SoundManager::SoundSettingsChange() {
    soundEnabled = !soundEnabled;
    Settings::SetInt(SoundKey, soundEnabled ? 1 : 0);
}

void SoundManager::MusicSettingsChange() {
    musicEnabled = !musicEnabled;
    Settings::SetInt(MusicKey, musicEnabled ? 1 : 0);
}

SoundManager& SoundManager::CreateAudio(GameObject& audio) {
    auto& manager = audio.Add<SoundManager>();
    // Each row adds a separate source to the same object and stores a reference to it in the
    // matching field.
    for (const Slot& s : Slots) manager.*s.field = &audio.Add<AudioSource>(s.clip, s.music);
    return manager;
}

}  // namespace hop
