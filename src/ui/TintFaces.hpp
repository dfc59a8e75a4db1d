#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace hop {

class GameObject;

// Draws a state that the game keeps as the colour of this object's image
// (a switch tinted green or red, a star tinted black until earned) with
// pictures of its own: `onFace` while the image has `onColour`, `offFace`
// otherwise. The tinted image itself is drawn only as the on face when
// `imageIsOnFace` is set; the object still takes taps either way.
class TintFaces : public Component {
public:
    Color onColour{1.0f, 1.0f, 1.0f, 1.0f};
    Ref<GameObject> onFace;
    Ref<GameObject> offFace;
    bool imageIsOnFace = false;

    bool On() const;
    void OnSetup() override { Refresh(); }
    void OnFrame() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace hop
