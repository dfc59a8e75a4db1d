#include "boosts/BoostsController.hpp"

#include <vector>

#include "boosts/Boost.hpp"
#include "engine/GameObject.hpp"

namespace hop {

Ref<BoostsController> BoostsController::Instance;

void BoostsController::OnSetup() {
    Instance = Ref<BoostsController>(this);
    GameObject* p = Player.get();
    if (!p) return;
    // Each boost names its own type, so the map holds whichever the player carries.
    std::vector<Boost*> found;
    p->GetAll(found);
    for (Boost* b : found) {
        const int index = static_cast<int>(b->BoostType());
        if (index >= 0 && index < BoostTypeCount) Boosts[static_cast<size_t>(index)] = Ref<Boost>(b);
    }
}

Boost* BoostsController::Item(BoostType type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < BoostTypeCount ? Boosts[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace hop
