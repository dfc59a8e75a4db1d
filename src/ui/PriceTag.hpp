#pragma once
#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class UiText;

// On a buy button: while the wallet holds fewer gems than the price, the
// button greys and its price turns red, so the player sees what is out of
// reach before tapping. Checked every frame, the shop's time scale
// whatever: a buy or a reward changes the wallet at any moment.
class PriceTag : public Component {
public:
    std::function<int()> price;
    Ref<UiText> label;

    static constexpr Color ButtonShort{0.6f, 0.6f, 0.6f, 1.0f};
    static constexpr Color LabelShort{1.0f, 0.62f, 0.6f, 1.0f};

    bool Affordable() const;
    void OnSetup() override { Refresh(); }
    void OnFrame() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace hop
