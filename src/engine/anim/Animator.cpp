/*
 * Runs a state machine on one object and shows the result on its sprite and descendants. Update,
 * called once per frame, first reports a pending state entry, then either counts down a running
 * transition or takes the first one whose conditions hold, then advances the clip, sends its
 * events and lets Apply write frames and track values. Hooks and event handlers may deactivate or
 * destroy the object, so Alive is tested again after them. Resolve has to fill frames_ and
 * tracks_, both indexed by state, before Apply can show anything.
 */
#include "engine/anim/Animator.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiImage.hpp"

namespace hop {
namespace {
const std::string kNoState;

// Clamps outside the keys and interpolates between them: keys (0, 0) and (1, 10) at t = 0.25 give
// 2.5, or 0 when step is set. Needs at least one key. A key is passed once t reaches its time, so
// the divisor stays above zero even with two keys at one time.
float Sample(const std::vector<std::pair<float, float>>& keys, float t, bool step) {
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].first) {
            if (step) return keys[i - 1].second;
            const float f = (t - keys[i - 1].first) / (keys[i].first - keys[i - 1].first);
            return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * f;
        }
    return keys.back().second;
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and builds
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(h);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    if (controller_) set_ = controller_->defaultSet;
    Reset();
}

// The target and tracks point into the other object's tree, so they are not copied; OnCreate
// resolves them for the new owner.
Animator::Animator(const Animator& other)
    : Component(other),
      Registered<Animator>(other),
      speed(other.speed),
      realTime(other.realTime),
      onStateEntered(other.onStateEntered),
      controller_(other.controller_),
      set_(other.set_) {
    Reset();
}

void Animator::Reset() {
    values_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->params) values_.push_back(p.defaultValue);
    current_ = controller_->defaultState;
    next_ = -1;
    time_ = 0.0f;
    // The entry hook waits for the next Update, so it does not run inside a constructor or
    // OnEnable.
    enterPending_ = true;
}

bool Animator::Alive() const { return owner() && gameObject().activeInHierarchy() && !gameObject().destroyed(); }

void Animator::OnCreate() { Resolve(); }

void Animator::OnEnable() {
    // Re-activation starts over (a reused projectile must not keep its end
    // state); re-enabling the component alone continues where it froze.
    if (deactivated_) Reset();
    deactivated_ = false;
    Apply();
}

// With the object still active, just this component was switched off, and OnEnable will not
// restart it.
void Animator::OnDisable() { deactivated_ = !gameObject().activeInHierarchy(); }

void Animator::Resolve() {
    if (!controller_ || !owner()) return;
    target_ = gameObject().Get<SpriteRenderer>();
    if (!target_) target_ = gameObject().GetInChildren<SpriteRenderer>(true);
    frames_.assign(controller_->states.size(), {});
    tracks_.assign(controller_->states.size(), {});
    for (size_t i = 0; i < controller_->states.size(); ++i) {
        const auto& st = controller_->states[i];
        for (std::string path : st.frames) {
            // With set_ "red", "run/{set}/0.png" becomes "run/red/0.png"; just the first
            // placeholder is replaced.
            if (auto at = path.find("{set}"); at != std::string::npos) path.replace(at, 5, set_);
            frames_[i].push_back(Sprite::Load(path));
        }
        for (const auto& tr : st.tracks) {
            GameObject* o = &gameObject();
            size_t start = 0;
            // Walks one path segment at a time: body/arm looks up body, then arm below it. An
            // empty path means the animator's own object, and a missing child ends in null, which
            // Apply skips.
            while (o && start < tr.path.size()) {
                size_t slash = tr.path.find('/', start);
                if (slash == std::string::npos) slash = tr.path.size();
                o = o->FindChild(std::string_view(tr.path).substr(start, slash - start));
                start = slash + 1;
            }
            tracks_[i].emplace_back(o);
        }
    }
}

void Animator::SetAnimationSet(std::string_view set) {
    set_.assign(set.data(), set.size());
    Resolve();
    Apply();
}

void Animator::SetFloat(int hash, float v) {
    if (!controller_) return;
    const int i = controller_->ParamIndex(hash);
    if (i >= 0) values_[i] = v;
}

float Animator::GetFloat(int hash) const {
    if (!controller_) return 0.0f;
    const int i = controller_->ParamIndex(hash);
    return i >= 0 ? values_[i] : 0.0f;
}

void Animator::Play(int hash) {
    if (!controller_) return;
    const int s = controller_->StateIndex(hash);
    if (s < 0) return;
    // Drops any running transition. The first frame shows at once; the entry hook follows in the
    // next Update.
    next_ = -1;
    current_ = s;
    time_ = 0.0f;
    enterPending_ = true;
    Apply();
}

bool Animator::IsName(std::string_view name) const { return CurrentStateName() == name; }

const std::string& Animator::CurrentStateName() const {
    return controller_ ? controller_->states[current_].name : kNoState;
}

float Animator::NormalizedTime() const {
    // In a transition time_ already counts the destination's clip, so it says nothing about the
    // state being left.
    if (!controller_ || next_ >= 0) return 0.0f;
    const float len = controller_->states[current_].length;
    return len > 0.0f ? time_ / len : 1.0f;
}

// All conditions have to hold, and triggers are cleared only after that check, so a trigger waits
// while another condition still fails. A negative exitTime means none is set.
bool Animator::Conditions(const AnimatorController::Transition& t) {
    using Op = AnimatorController::Condition::Op;
    if (t.exitTime >= 0.0f && NormalizedTime() < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        const float v = GetFloat(c.param);
        const bool ok = c.op == Op::Greater ? v > c.value
                        : c.op == Op::Less  ? v < c.value
                        : c.op == Op::False ? v == 0.0f
                                            : v != 0.0f;
        if (!ok) return false;
    }
    for (const auto& c : t.conditions)
        if (c.op == Op::Trigger) ResetTrigger(c.param);  // consumed
    return true;
}

// The fields change before the hook runs, because it may call Play or deactivate the object. time_
// is left alone: it was zeroed when the transition began, so the destination clip goes on without
// a jump.
void Animator::Enter(int state) {
    current_ = state;
    next_ = -1;
    enterPending_ = false;
    if (onStateEntered) onStateEntered(*this, controller_->states[state].name);
}

void Animator::FireEvents(const AnimatorController::State& s, float from, float to) {
    for (const auto& e : s.events) {
        if (!(e.time >= from && e.time < to) && !(e.time == to && to >= s.length)) continue;
        for (size_t i = 0; i < gameObject().components().size() && Alive(); ++i)
            gameObject().components()[i]->OnAnimationEvent(e.name, e.arg);
        if (!Alive()) return;
    }
}

void Animator::Update(float dt) {
    if (!controller_ || !Alive()) return;
    if (enterPending_) {
        Enter(current_);
        if (!Alive()) return;
    }
    dt *= speed;
    if (next_ >= 0) {
        transitionLeft_ -= dt;
        if (transitionLeft_ <= 0.0f) {
            Enter(next_);
            if (!Alive()) return;
        }
    } else {
        for (const auto& t : controller_->transitions) {
            // An any-state transition is skipped when its target is already current, or it would
            // restart that state every frame while its conditions hold. Testing this first also
            // keeps its triggers unconsumed.
            if ((t.from >= 0 && t.from != current_) || (t.from < 0 && t.to == current_)) continue;
            if (!Conditions(t)) continue;
            time_ = 0.0f;
            if (t.duration > 0.0f) {
                next_ = t.to;
                transitionLeft_ = t.duration;
            } else {
                Enter(t.to);
                if (!Alive()) return;
            }
            break;
        }
    }
    const auto& st = controller_->states[next_ >= 0 ? next_ : current_];
    const float rate = st.speed * (st.speedParam ? GetFloat(st.speedParam) : 1.0f);
    float from = time_, to = time_ + dt * rate;
    // With length 1.0, time 0.9 and a step of 0.3, events from 0.9 to the end fire first, then
    // those from 0 to 0.2. The length test keeps fmod from dividing by zero.
    if (st.loop && st.length > 0.0f && to >= st.length) {
        FireEvents(st, from, st.length);
        if (!Alive()) return;
        to = std::fmod(to, st.length);
        from = 0.0f;
    } else if (!st.loop && to > st.length) {
        to = st.length;
    }
    FireEvents(st, from, to);
    if (!Alive()) return;
    time_ = to;
    Apply();
}

void Animator::Apply() {
    if (!controller_ || !owner()) return;
    const int s = next_ >= 0 ? next_ : current_;
    if (s >= static_cast<int>(frames_.size())) return;
    const auto& st = controller_->states[s];
    if (SpriteRenderer* r = target_.get(); r && !frames_[s].empty()) {
        const size_t n = frames_[s].size();
        // At 8 fps, time 0.75 is frame 6: with 4 frames a looping clip shows index 2, a
        // non-looping one the last, 3. Events or tracks can make a clip longer than its frames.
        size_t f = static_cast<size_t>(time_ * st.fps);
        f = st.loop ? f % n : std::min(f, n - 1);
        r->sprite = frames_[s][f];
    }
    using P = AnimatorController::Track::Property;
    for (size_t i = 0; i < st.tracks.size(); ++i) {
        GameObject* o = tracks_[s][i].get();
        if (!o) continue;
        const auto& tr = st.tracks[i];
        const float v = Sample(tr.keys, time_, tr.property == P::Active);
        // Read afresh for each track, so X and Y tracks on one object keep each other's value.
        Vec2 p = o->localPosition(), sc = o->localScale();
        switch (tr.property) {
            case P::Active:
                o->SetActive(v > 0.5f);
                break;
            case P::PositionX:
                p.x = v;
                o->SetLocalPosition(p);
                break;
            case P::PositionY:
                p.y = v;
                o->SetLocalPosition(p);
                break;
            case P::ScaleX:
                sc.x = v;
                o->SetLocalScale(sc);
                break;
            case P::ScaleY:
                sc.y = v;
                o->SetLocalScale(sc);
                break;
            case P::Alpha:
                if (UiImage* image = o->Get<UiImage>()) image->color.a = v;
                break;
        }
        if (!Alive()) return;
    }
}

}  // namespace hop
