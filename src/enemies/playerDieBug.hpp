#pragma once
#include "engine/Component.hpp"

namespace hop {

class BugMovement;
class playerLife;

// A bug's body trigger, a child round its body: a living bug costs an active
// player a life; a pineapple kills the bug, dead or not.
class playerDieBug : public Component {
public:
    void OnSetup() override;
    void OnTriggerEnter(Collider& other) override;

    BugMovement* bug = nullptr;  // the parent's
    playerLife* life = nullptr;  // the registry player's, taken on set-up
};

}  // namespace hop
