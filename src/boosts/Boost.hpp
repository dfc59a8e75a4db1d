#pragma once
#include <array>
#include <vector>

#include "boosts/BoostType.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class UiButton;
class UiText;

// Base of the four boost components on the player: the boost's buttons and
// stock labels, and the common tap rule (use it when in stock).
class Boost : public Component {
public:
    // Child index, on each button, of the indicator shown while the stock is empty.
    static constexpr size_t EmptyIndicatorIndex = 2;

    virtual void OnBoostClick() = 0;
    virtual int BoostsLeft() const = 0;
    virtual hop::BoostType BoostType() const = 0;

    // Labels show the stock (hidden at 0); the empty indicators show at 0.
    void UpdateBoost();

    std::vector<Ref<UiText>> Texts;        // set in the scene
    std::array<Ref<UiButton>, 2> Buttons;  // [0] the level's HUD, [1] the pause panel; set in the scene

protected:
    // Wires button 0 as a tap from the game and button 1 as one from pause.
    void InitButtons();

private:
    void BoostClick(bool clickFromPause);
};

}  // namespace hop
