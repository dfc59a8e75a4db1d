#pragma once
#include "engine/Component.hpp"

namespace hop {

// The walker's body trigger, a child round its body: a walking walker costs
// an active player a life; stunned or dead it is harmless.
class PlayerDieBySnail : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hop
