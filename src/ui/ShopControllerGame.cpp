/*
 * Runs the one-boost shop panel: OnShopOpen fills in the prices and icons and shows the window,
 * BuyBoostClicked passes the package to the buying method of that boost, and ShopExit closes the
 * panel. CurrentBoostType and IsPauseShop carry the choice made on opening to the later calls. An
 * opening from play stops the time scale and ShopExit sets it back to 1, so such an opening has to
 * end in ShopExit.
 */
#include "ui/ShopControllerGame.hpp"

#include <string>

#include "boosts/Boost.hpp"
#include "boosts/BoostsController.hpp"
#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/Pause.hpp"
#include "player/playerLife.hpp"

namespace hop {

Ref<ShopControllerGame> ShopControllerGame::Instance;

ShopControllerGame::ShopControllerGame() {
    // Every boost type that can be opened needs an entry: OnShopOpen reads this map with at(),
    // which throws on a missing key.
    Prices = {{BoostType::LIFE, &lifeCost},
              {BoostType::ANANAS, &ananasCost},
              {BoostType::SHIELD, &shieldCost},
              {BoostType::CHECKPOINT, &checkPointCost}};
}

void ShopControllerGame::OnSetup() {
    Instance = this;
    ShopMethods = {{BoostType::LIFE, &ShopController::ShopLife},
                   {BoostType::ANANAS, &ShopController::ShopAnanas},
                   {BoostType::SHIELD, &ShopController::ShopShield},
                   {BoostType::CHECKPOINT, &ShopController::ShopCheckPoint}};
    // Closed until a boost runs out: an open panel would hold the pause button.
    if (GameObject* panel = ShopPanel.get()) panel->SetActive(false);
}

// A missing registry, player or life component counts as not active, which keeps the shop shut
// during play.
bool ShopControllerGame::PlayerActive() {
    const GameObjects* registry = GameObjects::Instance.get();
    const GameObject* player = registry ? registry->Player.get() : nullptr;
    const playerLife* life = player ? player->Get<playerLife>() : nullptr;
    return life && life->IsActive();
}

bool ShopControllerGame::PausePanelShown() {
    const GameObjects* registry = GameObjects::Instance.get();
    const GameObject* player = registry ? registry->Player.get() : nullptr;
    const Pause* pause = player ? player->Get<Pause>() : nullptr;
    return pause && pause->IsPanelShown();
}

bool ShopControllerGame::IsPlayShopOpen() const { return ShopPanel && ShopPanel->activeSelf() && !IsPauseShop; }

void ShopControllerGame::OnShopOpen(BoostType b, bool fromPause) {
    if (!fromPause && !PlayerActive()) return;
    UpdateGemsText();
    const Table& prices = *Prices.at(b);
    for (size_t p = 0; p < ShopPauseTexts.size(); ++p)
        if (UiText* t = ShopPauseTexts[p].get()) t->SetText(std::to_string(prices[p]));
    // Only the old and the new icon are switched, which relies on the icon of CurrentBoostType
    // being the one on show. It starts as LIFE, so the scene has to start with that icon on.
    if (b != CurrentBoostType) {
        for (const Ref<GameObject>& picture : ShopPauseImages) {
            GameObject* p = picture.get();
            if (!p) continue;
            if (GameObject* old = p->GetChild(static_cast<size_t>(CurrentBoostType) + 1)) old->SetActive(false);
            if (GameObject* now = p->GetChild(static_cast<size_t>(b) + 1)) now->SetActive(true);
        }
        CurrentBoostType = b;
    }
    IsPauseShop = fromPause;
    GameObject* panel = ShopPanel.get();
    // Leaving here also leaves the time scale alone; otherwise play would stop with no shop on
    // screen to close.
    if (!panel) return;
    panel->SetActive(true);
    GameObject* window = panel->GetChild(0);
    if (window)
        if (Animator* a = window->Get<Animator>()) a->SetTrigger("Show");
    // One window serves both kinds of opening, so its position is set each time; the zero offset
    // undoes an earlier opening from pause.
    if (UiRect* r = window ? window->Get<UiRect>() : nullptr)
        r->anchoredPosition = fromPause ? PauseShopPosition : Vec2{};
    if (!fromPause) Time::timeScale = 0.0;  // play stops while the shop is open
}

void ShopControllerGame::BuyBoostClicked(int package) {
    auto it = ShopMethods.find(CurrentBoostType);
    // The map holds pointers to ShopController members; the call on this object ends in Buy with
    // that boost's type.
    if (it != ShopMethods.end()) (this->*(it->second))(package);
}

void ShopControllerGame::ShopExit() {
    if (GameObject* panel = ShopPanel.get()) panel->SetActive(false);
    // Under an open pause panel the pause keeps the game stopped.
    if (!IsPauseShop && !PausePanelShown()) Time::timeScale = 1.0;
}

void ShopControllerGame::UpdateGemsText() {
    const PlayerInfo* info = PlayerInfo::Instance.get();
    if (!info) return;
    const std::string gems = std::to_string(info->coins);
    if (UiText* t = GemsTextGameOver.get()) t->SetText(gems);
    if (UiText* t = GemsText.get()) t->SetText(gems);
}

void ShopControllerGame::OnBoostBought(BoostType boostType) {
    BoostsController* boosts = gameObject().Get<BoostsController>();
    // Falls back to the shared controller when this object has none; if both are missing, only the
    // gem labels are updated.
    if (!boosts) boosts = BoostsController::Instance.get();
    if (Boost* boost = boosts ? boosts->Item(boostType) : nullptr) boost->UpdateBoost();
    UpdateGemsText();
}

void ShopControllerGame::OnNotEnoughGems() {
    // A second refusal during a pulse ends the running one first, or two sequences would change
    // the same scale at once.
    StopSequence(pulse_);
    pulse_ = StartSequence(NoGemsAnimation());
}

// Grows the wallet in four steps and shrinks it in four. The step is 0.16 / 4 = 0.04, so the scale
// goes 1.04, 1.08, 1.12, 1.16 and back to about 1, in roughly 0.16 seconds.
Routine ShopControllerGame::NoGemsAnimation() {
    GameObject* wallet = GemsTransform ? &GemsTransform->gameObject() : nullptr;
    if (!wallet) co_return;
    constexpr float d = (1.16f - 1.0f) / 4.0f;
    // Real time is needed: the shop opened from play holds the time scale at 0, where a scaled
    // wait would not end.
    const WaitRealSeconds tick{0.02};
    // A pulse stopped halfway leaves the wallet enlarged; starting from 1 keeps repeated refusals
    // from adding up.
    wallet->SetLocalScale({1, 1});
    for (int i = 0; i < 4; ++i) {
        const float x = wallet->localScale().x;
        wallet->SetLocalScale({x + d, x + d});
        co_await tick;
    }
    for (int i = 0; i < 4; ++i) {
        const float x = wallet->localScale().x;
        wallet->SetLocalScale({x - d, x - d});
        co_await tick;
    }
}

}  // namespace hop
