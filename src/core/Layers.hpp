#pragma once
#include <cstdint>

namespace hop {

// Physics layer numbers and the masks the probes cast against.
class Layers {
public:
    static constexpr int Player = 8;
    static constexpr int Enemy = 9;
    static constexpr int Ground = 10;
    static constexpr int Blocks = 11;
    static constexpr int Pick = 12;
    static constexpr int Bullet = 13;
    static constexpr int EnemyDie = 14;
    static constexpr int GroundBlock = 15;
    static constexpr int GroundPlatform = 16;
    static constexpr int GroundBridge = 17;

    static constexpr uint32_t WallMask = 164864;    // Ground, GroundBlock, GroundBridge
    static constexpr uint32_t BlockMask = 98304;    // GroundBlock, GroundPlatform
    static constexpr uint32_t GroundMask = 1024;    // Ground
    static constexpr uint32_t BridgeMask = 131072;  // GroundBridge

    Layers() = delete;
};

static_assert(Layers::WallMask == ((1u << 10) | (1u << 15) | (1u << 17)));
static_assert(Layers::BlockMask == ((1u << 15) | (1u << 16)));

}  // namespace hop
