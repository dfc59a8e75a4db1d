#include "player/playerLife.hpp"

namespace hop {

void playerLife::Begin() {
    isActive_ = true;
    livesLeft = 1;
}

}  // namespace hop
