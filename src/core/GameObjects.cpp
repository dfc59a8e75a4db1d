#include "core/GameObjects.hpp"

namespace hop {

Ref<GameObjects> GameObjects::Instance;

}  // namespace hop
