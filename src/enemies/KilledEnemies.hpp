#pragma once

namespace hop {

class Scene;

// Counts the enemies of a scene that have died for good, awake or switched
// off: they stay in the scene after death, so the scene itself is the record.
class KilledEnemies {
public:
    static int Count(const Scene& scene);

    KilledEnemies() = delete;
};

}  // namespace hop
