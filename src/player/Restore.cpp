#include "player/Restore.hpp"

#include "engine/GameObject.hpp"
#include "player/CollisionController.hpp"

namespace hop {

void Restore::OnSetup() { collisionController = Ref<CollisionController>(gameObject().Get<CollisionController>()); }

}  // namespace hop
