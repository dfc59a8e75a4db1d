#pragma once
#include "boosts/Boost.hpp"
#include "engine/Ref.hpp"

namespace hop {

class UiText;
class playerLife;

// The pineapples the player has in this level, and the ANANAS boost that
// adds fifty. Three at every fresh start; bought ones survive a reset in the
// same level while more than two are left.
class AnanasController : public Boost {
public:
    static constexpr int StartAnanas = 3;
    static constexpr int BoostAnanas = 50;  // pineapples per ANANAS boost
    static constexpr int KeptAbove = 2;     // a reset keeps a bought count above this

    void OnSetup() override;

    // Level reset.
    void Begin();
    // A pineapple pickup.
    void AddAnanas();
    // One thrown.
    void RemoveAnanas();

    void OnBoostClick() override;
    int BoostsLeft() const override;
    hop::BoostType BoostType() const override { return hop::BoostType::ANANAS; }

    Ref<UiText> ananasLeftText;  // the count display; set in the scene
    class playerLife* playerLife = nullptr;
    int lastLevel = 0;  // level of the last reset; 0 in a new scene, so its first reset gives three
    bool boughtAnanas = false;
    int ananasLeft = StartAnanas;

private:
    void ShowCount();
};

}  // namespace hop
