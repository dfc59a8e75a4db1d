#include "core/GameLoopController.hpp"

#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"

namespace hop {

AudioSource* GameLoopController::TrackFor(int level) {
    SoundManager* sm = SoundManager::Instance.get();
    if (!sm) return nullptr;
    return (level % 5 == 0 ? sm->GameLoopCastle : sm->GameLoopBasic).get();
}

void GameLoopController::PlayGameLoop() {
    AudioSource* track = TrackFor(SceneLoader::GetPlayingLevel());
    SoundManager::PlayMusic(track);
    // Looping is set whether or not the music is on, so switching it on in
    // the pause menu later starts a looping track.
    if (track) track->SetLoop(true);
}

void GameLoopController::StopGameLoop() {
    if (AudioSource* track = TrackFor(SceneLoader::GetPlayingLevel())) track->Stop();
}

}  // namespace hop
