/*
 * Builds the in-level shop window as a hidden panel and stores the parts that change in the
 * ShopControllerGame: the panel, the wallet, the package pictures and the price texts. Each of the
 * three columns has a picture with one icon per boost type, and a buy button whose PriceTag reads
 * the price for the controller's current type. Clicks go back to the controller as BuyBoostClicked
 * with the package number, or as ShopExit. The closures hold a Ref to the controller and test it
 * before use.
 */
#include "ui/GameShopPanel.hpp"

#include <string>

#include "boosts/BoostType.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "ui/PanelWidgets.hpp"
#include "ui/PriceTag.hpp"
#include "ui/ShopController.hpp"
#include "ui/ShopControllerGame.hpp"

namespace hop {
namespace {
using W = PanelWidgets;
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr const char* Icons[] = {"sprites/ui/icon_life.svg", "sprites/ui/icon_pineapple.svg",
                                 "sprites/ui/icon_shield.svg", "sprites/ui/icon_checkpoint.svg"};
}  // namespace

void GameShopPanel::Build(Scene& scene, GameObject& screen, ShopControllerGame& shop) {
    // A dim cover over the whole screen takes the taps around the window.
    GameObject& panel = W::FullScreen(scene, screen, "ShopPanel");
    panel.Add<UiImage>(Sprite{}, Color{0.0f, 0.0f, 0.0f, 0.45f});
    shop.ShopPanel = Ref<GameObject>(&panel);

    GameObject& window = W::Fit(W::Group(scene, panel, "Window", Centre, {0, 0}, {760, 440}));
    window.Add<UiImage>(Sprite::Load("sprites/ui/panel.svg"));
    W::Display(W::Text(scene, window, "Title", "SHOP", 48.0f, Centre, {0, 168}, {400, 60}, W::Ink));

    GameObject& wallet = W::Group(scene, window, "Wallet", Centre, {-250, 168}, {180, 56});
    W::Image(scene, wallet, "Gem", "sprites/ui/gem_icon.svg", Centre, {-60, 0}, {40, 40});
    shop.GemsText =
        Ref<UiText>(&W::Display(W::Text(scene, wallet, "Gems", "0", 32.0f, Centre, {30, 0}, {120, 50}, W::Ink)));
    shop.GemsTransform = Ref<UiRect>(wallet.Get<UiRect>());

    for (int p = 0; p < 3; ++p) {
        // Columns are centred at x = -236, 0 and 236, so the 200 wide buy buttons stand 36 units
        // apart.
        const float x = -236.0f + 236.0f * static_cast<float>(p);
        // Child k + 1 of each package picture is the icon of boost type k.
        GameObject& picture = W::Group(scene, window, "Package" + std::to_string(p), Centre, {x, 40}, {120, 120});
        // The backdrop takes child 0, which is why the icons start at 1; the badge is added after
        // them so that it does not shift their indexes.
        W::Image(scene, picture, "Backdrop", "sprites/ui/boost_button.svg", Centre, {0, 0}, {120, 120});
        // The icons lie on one spot, so just the one for the current type starts active.
        for (int t = 0; t < BoostTypeCount; ++t)
            W::Image(scene, picture, "Icon" + std::to_string(t), Icons[t], Centre, {0, 0}, {80, 80})
                .gameObject()
                .SetActive(t == static_cast<int>(shop.CurrentBoostType));
        // What the package gives, on a badge off the icon.
        W::Badge(scene, picture, "+" + std::to_string(ShopController::boosts[static_cast<size_t>(p)]), {1, 0},
                 {14, -6});
        shop.ShopPauseImages[static_cast<size_t>(p)] = Ref<GameObject>(&picture);

        UiButton& buy = W::Button(scene, window, "shop-buy-" + std::to_string(p), "sprites/ui/button_green.svg", Centre,
                                  {x, -100}, {200, W::TouchMin});
        W::Image(scene, buy.gameObject(), "Gem", "sprites/ui/gem_icon.svg", Centre, {-56, 4}, {32, 32});
        UiText& cost = W::Text(scene, buy.gameObject(), "Cost", "0", 28.0f, Centre, {20, 4}, {120, 50}, W::White);
        shop.ShopPauseTexts[static_cast<size_t>(p)] = Ref<UiText>(&cost);
        Ref<ShopControllerGame> target(&shop);
        auto& tag = buy.gameObject().Add<PriceTag>();
        tag.label = Ref<UiText>(&cost);
        // Looks up the price at the time of the call, so it follows CurrentBoostType. Package 1
        // gives element 1 of the list stored for that type; a type without a list, or a controller
        // that is gone, gives 0.
        tag.price = [target, p] {
            const ShopControllerGame* s = target.get();
            if (!s) return 0;
            const auto it = s->Prices.find(s->CurrentBoostType);
            return it == s->Prices.end() ? 0 : (*it->second)[static_cast<size_t>(p)];
        };
        buy.AddClickListener([target, p] {
            if (ShopControllerGame* s = target.get()) s->BuyBoostClicked(p);
        });
    }

    UiButton& close = W::IconButton(scene, window, "shop-exit", "sprites/ui/button_red.svg",
                                    "sprites/ui/icon_close.svg", Centre, {350, 190}, {W::TouchMin, W::TouchMin});
    close.cancel = true;
    Ref<ShopControllerGame> target(&shop);
    close.AddClickListener([target] {
        if (ShopControllerGame* s = target.get()) s->ShopExit();
    });
    // The cover and the window go with this one object.
    panel.SetActive(false);
}

}  // namespace hop
