/*
 * Walks the scene's objects and adds up the components that are Killable and report a final death,
 * skipping objects marked destroyed.
 */
#include "enemies/KilledEnemies.hpp"

#include "enemies/Killable.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace hop {

int KilledEnemies::Count(const Scene& scene) {
    int killed = 0;
    for (const auto& o : scene.objects()) {
        if (o->destroyed()) continue;
        for (const auto& c : o->components())
            if (const auto* k = dynamic_cast<const Killable*>(c.get()); k && k->IsKilled()) ++killed;
    }
    return killed;
}

}  // namespace hop
