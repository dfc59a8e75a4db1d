#include "core/CollisionMatrix.hpp"

#include <initializer_list>

#include "core/Layers.hpp"

namespace hop {

LayerMatrix CollisionMatrix::Build() {
    LayerMatrix m;
    m.SetAll(false);
    constexpr int P = Layers::Player, E = Layers::Enemy, G = Layers::Ground, B = Layers::Blocks, K = Layers::Pick,
                  U = Layers::Bullet, D = Layers::EnemyDie, GB = Layers::GroundBlock, GP = Layers::GroundPlatform,
                  GR = Layers::GroundBridge;
    // The player stands on every terrain layer and touches enemies and pickups.
    for (int other : {E, G, K, GB, GP, GR}) m.Set(P, other, true);
    // Enemies walk on terrain and meet pineapples and the shield bubble. Two
    // enemy bodies never push each other (walkers would jam), yet a cannon
    // ball's trigger still stops on an enemy.
    for (int other : {E, G, U, D, GB, GP, GR}) m.Set(E, other, true);
    m.SetSensorsOnly(E, E, true);
    // Harmless solids (dead bugs, spent balls) rest on terrain only.
    for (int other : {G, GB, GP, GR}) m.Set(B, other, true);
    // Pineapples stop on ground and blocks, never on gems or sensors.
    for (int other : {G, GB, GP}) m.Set(U, other, true);
    return m;
}

}  // namespace hop
