#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class UiText;

// The run's score keeper on the player object: the gems picked up and the
// chests opened in this run, and the in-level gem counter.
class Scores : public Component {
public:
    static constexpr const char* CoinTag = "Coin";  // every placed gem, and nothing else

    void OnSetup() override { Begin(); }

    // Run reset: counters cleared, the level's gems counted.
    void Begin();
    // One gem reached the player.
    void UpdateCoins();
    // One chest opened.
    void UpdateDiamonds();

    Ref<UiText> coins;     // the in-level gem counter; set in the scene
    int diamondSum = 0;    // chests opened in this run
    int coinsSum = 0;      // gems picked up in this run
    int coinsInLevel = 0;  // gem objects active at the reset

private:
    void ShowCoins();
};

}  // namespace hop
