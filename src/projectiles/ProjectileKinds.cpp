#include "projectiles/ProjectileKinds.hpp"

#include "levels/KindRegistry.hpp"
#include "projectiles/CannonKind.hpp"

namespace hop {

// One line per kind.
void ProjectileKinds::Register(KindRegistry& registry) { registry.Register(CannonKind::Kind()); }

}  // namespace hop
