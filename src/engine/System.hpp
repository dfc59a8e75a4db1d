#pragma once

namespace hop {

class GameObject;

// An engine layer (physics, animation, camera, rendering, input) plugged into
// the main loop. Each callback runs at its fixed place in the frame.
class System {
public:
    virtual ~System() = default;
    virtual void OnInput() {}                                          // phase 1
    virtual void OnPhysicsStep(double /*h*/) {}                        // phase 3: simulate, then dispatch events
    virtual void OnAnimate(double /*scaledDt*/, double /*realDt*/) {}  // phase 6
    virtual void OnLateFrame() {}                                      // phase 7: camera
    virtual void OnEndFrame() {}                                       // phase 8
    virtual void OnTransformChanged(GameObject& /*object*/) {}         // a write to a subtree with physics
    virtual void OnLayerChanged(GameObject& /*object*/) {}
    virtual void OnSceneUnload() {}  // before a scene's objects go
};

}  // namespace hop
