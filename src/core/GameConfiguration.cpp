/*
 * Prepares each scene as it starts, in an order that matters for sound: the stored switches are
 * read before the menu track is requested.
 */
#include "core/GameConfiguration.hpp"

#include "core/SceneLoader.hpp"
#include "core/SoundManager.hpp"
#include "engine/Time.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"

namespace hop {

float GameConfiguration::MatchFor(int widthPx, int heightPx, float sceneMatch) {
    // A width of zero or less divides by 1 instead. A 1024x768 screen gives 0.75, above 0.66, so
    // match becomes 0.5; 1280x720 gives 0.5625 and keeps the scene's value.
    const float ratio = static_cast<float>(heightPx) / static_cast<float>(widthPx > 0 ? widthPx : 1);
    return ratio > CANVAS_ASPECT_RATIO_LIMIT ? 0.5f : sceneMatch;
}

void GameConfiguration::OnSetup() {
    SceneLoader::isSceneLoading = false;
    SoundManager::Activate();
    if (playMenuMusic && SoundManager::Instance) SoundManager::PlayMusic(SoundManager::Instance->Levels.get());
    Time::vSyncCount = 0;
    Time::targetFrameRate = 60;
    if (CanvasScaler) CanvasScaler->match = MatchFor(Screen::width(), Screen::height(), CanvasScaler->match);
}

}  // namespace hop
