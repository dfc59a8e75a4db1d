#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Registered.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/render/Sprite.hpp"

namespace hop {

class GameObject;
class SpriteRenderer;

// Plays a state machine on its object: sprite-frame clips on the object's
// sprite renderer (or the first one below it), keyframed active flags and
// local positions and scales of descendants, and keyframe events sent to
// the object's components. Updated once per frame in phase 6.
class Animator : public Component, public Registered<Animator> {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    // A copy starts afresh from the template's controller and set.
    Animator(const Animator& other);

    static int StringToHash(std::string_view name);

    // Parameters: writes take effect at once and reads return what was set.
    void SetFloat(int hash, float v);
    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    float GetFloat(int hash) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetBool(int hash, bool v) { SetFloat(hash, v ? 1.0f : 0.0f); }
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    bool GetBool(int hash) const { return GetFloat(hash) != 0.0f; }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(int hash) { SetFloat(hash, 1.0f); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash) { SetFloat(hash, 0.0f); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    // Jumps to the start of a state at once, without a transition.
    void Play(int hash);
    void Play(std::string_view name) { Play(StringToHash(name)); }
    // The current state; during a transition, the state being left.
    bool IsName(std::string_view name) const;
    const std::string& CurrentStateName() const;
    bool InTransition() const { return next_ >= 0; }
    float NormalizedTime() const;

    // Swaps the clips (a skin): same states, frames read through another set.
    void SetAnimationSet(std::string_view set);
    const std::string& animationSet() const { return set_; }

    float speed = 1.0f;     // playback multiplier
    bool realTime = false;  // runs on unscaled time (pause panels at time scale 0)
    // Called in phase 6 when a state is entered; may deactivate the object.
    std::function<void(Animator&, const std::string& state)> onStateEntered;

    void Update(float dt);  // the animation system's entry point
    const AnimatorController* controller() const { return controller_.get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reset();
    void Resolve();
    void Enter(int state);
    bool Alive() const;
    bool Conditions(const AnimatorController::Transition& t);
    void FireEvents(const AnimatorController::State& s, float from, float to);
    void Apply();

    std::shared_ptr<const AnimatorController> controller_;
    std::string set_;
    std::vector<float> values_;
    int current_ = 0;
    int next_ = -1;      // destination while in a transition
    float time_ = 0.0f;  // seconds into the shown clip
    float transitionLeft_ = 0.0f;
    bool enterPending_ = false;
    bool deactivated_ = false;
    Ref<SpriteRenderer> target_;
    std::vector<std::vector<Sprite>> frames_;           // per state
    std::vector<std::vector<Ref<GameObject>>> tracks_;  // per state, per track
};

}  // namespace hop
