#include "pickups/CoinBrickPick.hpp"

#include "core/GameObjects.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "flow/Scores.hpp"
#include "world/WakeUp.hpp"

namespace hop {

void CoinBrickPick::OnSetup() {
    // Set-up runs on the first activation only, so the sound plays once.
    wakeUp = gameObject().Get<WakeUp>();
    if (SoundManager* sounds = SoundManager::Instance.get()) SoundManager::PlaySound(sounds->Coin.get());
    magnetTransform = Engine::Get().Find(MagnetName);
    if (GameObjects* registry = GameObjects::Instance.get())
        if (GameObject* p = registry->Player.get()) gameScore = p->Get<Scores>();
}

void CoinBrickPick::OnStep() {
    const GameObject* magnet = magnetTransform.get();
    if (!magnet) return;
    const Vec2 from = gameObject().position();
    // The magnet hangs from the camera at the gem counter's place; the view
    // leads the camera in the running direction, so the counter is where
    // the magnet is plus that lead.
    Vec2 to = magnet->position();
    if (const Camera* camera = Camera::Main()) to = to + (camera->ViewCentre() - camera->gameObject().position());
    const Vec2 delta = to - from;
    const float distance = delta.Length();
    const float maxStep = static_cast<float>(Time::DeltaTime()) * coinSpeed;
    // The last move snaps onto the magnet: that is the arrival. Tested on
    // the move itself, as a parent's transform may round the read-back.
    const bool arrives = distance <= maxStep;
    gameObject().SetPosition(arrives ? to : from + delta * (maxStep / distance));
    if (!arrives) return;
    if (gameScore) gameScore->UpdateCoins();
    if (wakeUp) wakeUp->finishedForever = true;
    gameObject().SetActive(false);
}

}  // namespace hop
