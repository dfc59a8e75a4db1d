#pragma once
#include <string_view>
#include <vector>

#include "boosts/Boost.hpp"
#include "engine/Ref.hpp"

namespace hop {

class CollisionController;

// The CHECKPOINT boost: marks where the player last stood as the level's
// restart point, shows the flag there and stores the checkpoint at once.
class CheckPointController : public Boost {
public:
    static constexpr float CHECKPOINT_DISTANCE_LIMIT = 1.5f;  // world units from the last safe standing spot
    static constexpr std::string_view NotAvailableText = "Checkpoint not available!";

    void OnSetup() override;

    void OnBoostClick() override;
    int BoostsLeft() const override;
    hop::BoostType BoostType() const override { return hop::BoostType::CHECKPOINT; }

    // The flag at the first safe spot around (lastX, lastY), shown.
    void SetCheckPointSpritePosition(float lastX, float lastY);
    void DeactivateCheckPoint();

    Ref<GameObject> checkPointSprite;  // the flag; its children are its ground points; set in the scene
    std::vector<Ref<GameObject>> checkPointGroundPoints;
    Ref<CollisionController> collisionController;

private:
    void TakeReferences();
};

}  // namespace hop
