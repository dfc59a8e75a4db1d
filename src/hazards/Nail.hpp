#pragma once
#include "engine/Component.hpp"

namespace hop {

// A fixed row of spikes: every entry of the player costs a life.
class Nail : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hop
