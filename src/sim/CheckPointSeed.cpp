/*
 * Copies the checkpoint given at construction into PlayerInfo on creation, or does nothing without
 * a PlayerInfo.
 */
#include "sim/CheckPointSeed.hpp"

#include "core/PlayerInfo.hpp"

namespace hop {

void CheckPointSeed::OnCreate() {
    PlayerInfo* info = PlayerInfo::Instance.get();
    if (!info) return;
    info->checkPointX = x_;
    info->checkPointY = y_;
    info->checkPointLevel = level_;
}

}  // namespace hop
