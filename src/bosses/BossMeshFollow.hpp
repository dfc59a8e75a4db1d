#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;

// Keeps a boss's tintable parts (the holder under the boss's root) drawn at
// the body and mirrored with it: the body moves under physics, the root and
// its animator stay where the level put them.
class BossMeshFollow : public Component {
public:
    void OnSetup() override { Follow(); }
    void OnFrame() override { Follow(); }

    Ref<GameObject> body;  // the boss body object

private:
    void Follow();
};

}  // namespace hop
