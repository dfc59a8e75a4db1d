#pragma once
#include "engine/Component.hpp"

namespace hop {

class BugMovement;

// A bug's stomp trigger, a child on its top: a falling active player, a
// pineapple or the shield bubble kills the bug; a stomp or a falling
// bubble's player bounces.
class bugDie : public Component {
public:
    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    BugMovement* bug = nullptr;  // the parent's
};

}  // namespace hop
