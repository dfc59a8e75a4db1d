/*
 * Runs the frame loop and the life cycle of scenes and components. RunFrame takes input, advances
 * the clocks, runs as many fixed steps as the accumulated time allows, then frame hooks,
 * sequences, animation and camera; EndOfFrame frees destroyed objects and carries out a requested
 * scene load. Components pass through creation, enabling and set-up, tracked by flags on each one,
 * so a hook that adds, wakes or destroys objects does not make another run twice. New components
 * wait in add lists and a set-up queue, which are merged or drained between passes.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"

namespace hop {
namespace {
Engine* gEngine = nullptr;

// The order of all component passes. RunHooks also searches with it, so the step and frame lists
// must stay sorted by it; the sequence number settles equal orders.
bool ByOrder(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->Sequence() < b->Sequence();
}
}  // namespace

Engine::Engine() {
    gEngine = this;
    // The empty first scene gives activeSceneName, Find and Instantiate something to work on
    // before a level is loaded.
    scene_ = std::make_unique<Scene>("");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    stepList_.reserve(1024);
    frameList_.reserve(1024);
    setupQueue_.reserve(256);
    setupScratch_.reserve(256);
}

Engine::~Engine() {
    unloading_ = true;
    for (System* s : systems_) s->OnSceneUnload();
    scheduler_.StopAll();
    // Components may still reach the engine while they are torn down.
    scene_.reset();
    persistent_.reset();
    lifetime_.ClearGraveyard();
    // If another engine was created since, the pointer is that one's and stays.
    if (gEngine == this) gEngine = nullptr;
}

// Valid only while an engine exists; code that may run after teardown asks Exists first.
Engine& Engine::Get() { return *gEngine; }
bool Engine::Exists() { return gEngine != nullptr; }

void Engine::AddSystem(System* system) { systems_.push_back(system); }

void Engine::RemoveSystem(System* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// A name already registered gets the new builder in place, so names stay unique in the list.
void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(name, std::move(builder));
}

void Engine::SetSceneResolver(std::function<SceneBuilder(const std::string&)> resolver) {
    resolver_ = std::move(resolver);
}

bool Engine::HasScene(const std::string& name) const {
    for (auto& [n, b] : builders_)
        if (n == name) return true;
    // The resolver is asked for a builder but the builder is not run, so a true result does not
    // promise that the scene will build.
    return resolver_ && static_cast<bool>(resolver_(name));
}

// Only notes the request, which EndOfFrame carries out; of several calls in one frame the last
// wins.
void Engine::LoadScene(const std::string& name) {
    pendingLoad_ = name;
    loadRequested_ = true;
}

// Swaps scenes before it returns: after success, pointers to objects of the old scene must not be
// used.
bool Engine::LoadSceneNow(const std::string& name, std::string* error) {
    std::string err;
    const bool ok = PerformLoad(name, err);
    if (!ok && error) *error = err;
    return ok;
}

const std::string& Engine::activeSceneName() const { return scene_->name(); }

bool Engine::PerformLoad(const std::string& name, std::string& error) {
    SceneBuilder builder;
    for (auto& [n, b] : builders_)
        if (n == name) builder = b;
    // A registered builder takes precedence; the resolver is asked only for names without one.
    if (!builder && resolver_) builder = resolver_(name);
    if (!builder) {
        error = "no scene named \"" + name + "\"";
        return false;
    }
    // Build the new scene first: a broken level leaves the current one running.
    auto next = std::make_unique<Scene>(name);
    // While this is set, NotifyBorn leaves new objects unborn, so their hooks wait for BringUp.
    building_ = true;
    const bool ok = builder(*next, error);
    building_ = false;
    if (!ok) {
        unloading_ = true;
        for (auto& o : next->objects_) lifetime_.DestroyImmediate(*o);
        // Components of the failed scene entered the add lists as they were attached. They must be
        // taken out before the reset below frees them, or the lists would hold dangling pointers.
        PruneDestroyed();
        next.reset();
        unloading_ = false;
        return false;
    }
    // Unload: no hooks, no events; sequences of the old scene stop.
    unloading_ = true;
    // Systems are told first, while the old scene's objects still exist.
    for (System* s : systems_) s->OnSceneUnload();
    for (auto& o : scene_->objects_) lifetime_.DestroyImmediate(*o);
    scheduler_.Sweep();
    MergeLists();
    FreeDestroyed();
    scene_ = std::move(next);
    unloading_ = false;
    BringUp(*scene_);
    return true;
}

void Engine::BringUp(Scene& scene) {
    // Flags first (no hooks), then creation of every active component in
    // execution order, then enabled hooks, then set-up: so all creation hooks
    // of a loaded scene run before any set-up.
    std::vector<GameObject*> roots;
    for (Scene* sc : {&scene, persistent_.get()}) {
        for (auto& o : sc->objects_) {
            if (o->born_) continue;  // persistent ones made during the build come up too
            o->born_ = true;
            if (!o->parent_) roots.push_back(o.get());
        }
    }
    std::vector<GameObject*> changed;
    for (GameObject* r : roots) GameObject::CollectChanged(r, true, changed);
    liveDirty_ = true;

    std::vector<Component*> all;
    for (GameObject* o : changed)
        for (auto& c : o->components_) all.push_back(c.get());
    std::stable_sort(all.begin(), all.end(), ByOrder);

    for (Component* c : all) {
        // Tested again for each component, because an earlier creation hook may have destroyed or
        // deactivated its object, or already brought it up.
        if (c->created_ || c->owner_->destroyed_ || !c->owner_->activeInHierarchy_) continue;
        c->created_ = true;
        c->OnCreate();
        // Early set-up comes before this component's OnEnable and before the creation of
        // components later in the order.
        if (c->earlySetup_ && c->enabled_ && !c->setupDone_ && c->owner_->activeInHierarchy_) {
            c->setupDone_ = true;
            c->OnSetup();
        }
    }
    for (Component* c : all) {
        if (!c->created_ || c->enableDelivered_ || !c->enabled_ || c->owner_->destroyed_ ||
            !c->owner_->activeInHierarchy_)
            continue;
        c->enableDelivered_ = true;
        c->OnEnable();
    }
    for (Component* c : all)
        if (c->created_ && !c->setupDone_) QueueSetup(*c);
    RunPendingSetups();
}

void Engine::NotifyBorn(GameObject& object) {
    if (building_) return;  // the scene build brings it up with the rest
    object.born_ = true;
    // A root has no parent to hold it inactive, so it counts as under an active one.
    object.RecomputeActive(object.parent_ ? object.parent_->activeInHierarchy_ : true);
}

void Engine::TrackHooks(Component& c) {
    c.sequence_ = NextSequence();
    // Goes to the add list, not the main one, because a pass may be walking the main list right
    // now.
    if (c.hooks_ & HookStep) stepAdd_.push_back(&c);
    if (c.hooks_ & HookFrame) frameAdd_.push_back(&c);
    listsDirty_ = true;
}

void Engine::NotifyAdded(Component& c) {
    TrackHooks(c);
    GameObject& o = *c.owner_;
    // On an unborn or inactive object the hooks are left to BringUp or ActivateHooks.
    if (!o.born_ || !o.activeInHierarchy_ || o.destroyed_) return;
    c.created_ = true;
    c.OnCreate();
    if (c.enabled_ && o.activeInHierarchy_ && !c.enableDelivered_) {
        c.enableDelivered_ = true;
        c.OnEnable();
    }
    // Set-up is queued, not run, so whoever added the component can still fill in its fields
    // before OnSetup reads them.
    QueueSetup(c);
}

void Engine::ActivateHooks(GameObject& object, bool /*duringBuild*/) {
    liveDirty_ = true;
    // Walks by index because a hook may add components and make the vector grow. The first loop
    // creates them all before the second enables any, and both stop as soon as a hook deactivates
    // or destroys the object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!object.activeInHierarchy_ || object.destroyed_) return;
        if (!c.created_) {
            c.created_ = true;
            c.OnCreate();
        }
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!object.activeInHierarchy_ || object.destroyed_) return;
        if (c.enabled_ && !c.enableDelivered_) {
            c.enableDelivered_ = true;
            c.OnEnable();
        }
        if (!c.setupDone_) QueueSetup(c);
    }
}

void Engine::DeactivateHooks(GameObject& object) {
    liveDirty_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Only a delivered OnEnable is answered by OnDisable. The created and set-up flags stay,
        // so waking the object later enables it again without a second set-up.
        if (c.enableDelivered_) {
            c.enableDelivered_ = false;
            c.OnDisable();
        }
    }
}

void Engine::QueueSetup(Component& c) {
    if (c.setupDone_ || c.setupQueued_) return;
    c.setupQueued_ = true;
    setupQueue_.push_back(&c);
}

void Engine::RunPendingSetups() {
    // Set-ups queued by set-ups run in the same pass, in execution order.
    while (!setupQueue_.empty()) {
        // Set-ups queued from here on land in the other vector and form the next batch. If orders
        // 0 and 5 are running and the first queues one of order -1, that one still runs after 5.
        setupScratch_.swap(setupQueue_);
        setupQueue_.clear();
        std::stable_sort(setupScratch_.begin(), setupScratch_.end(), ByOrder);
        bool ranAny = false;
        for (Component* c : setupScratch_) {
            // Cleared before the tests, so that a postponed component can be queued again by
            // SetEnabled or ActivateHooks.
            c->setupQueued_ = false;
            if (c->setupDone_ || c->owner_->destroyed_) continue;
            if (!c->owner_->activeInHierarchy_ || !c->enabled_) continue;  // postponed until active again
            c->setupDone_ = true;
            ranAny = true;
            c->OnSetup();
        }
        setupScratch_.clear();
        if (!ranAny) break;
    }
}

void Engine::MergeLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    liveDirty_ = true;
    auto merge = [](std::vector<Component*>& list, std::vector<Component*>& add) {
        // Nulls must go before the sort, since ByOrder dereferences its arguments. Removing them
        // keeps the order, so without additions no sort is needed.
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        if (add.empty()) return;
        list.insert(list.end(), add.begin(), add.end());
        add.clear();
        std::stable_sort(list.begin(), list.end(), ByOrder);
    };
    merge(stepList_, stepAdd_);
    merge(frameList_, frameAdd_);
}

void Engine::RefreshLiveLists() {
    MergeLists();
    if (!liveDirty_) return;
    liveDirty_ = false;
    // Filters by object only. Enabling or disabling a component does not mark these lists dirty,
    // which is why RunHooks asks IsLive for each one.
    auto live = [](const std::vector<Component*>& all, std::vector<Component*>& out) {
        out.clear();
        for (Component* c : all)
            if (c && c->owner_->activeInHierarchy_ && !c->owner_->destroyed_) out.push_back(c);
    };
    live(stepList_, stepLive_);
    live(frameList_, frameLive_);
}

template <class Hook>
void Engine::RunHooks(std::vector<Component*>& live, const std::vector<Component*>& all, Hook hook) {
    RefreshLiveLists();
    for (size_t i = 0; i < live.size(); ++i) {
        Component* c = live[i];
        if (c->IsLive()) hook(*c);
        // Suppose the current component has order 0 and sequence 40. After a wake-up, one with
        // order 0 and sequence 60 still runs in this pass if it is set up, while one with 25 waits
        // for the next. The flag stays set, so the next pass rebuilds the live lists.
        if (liveDirty_) {
            // A hook woke or slept objects: the rest of this pass walks every
            // component after this one, as if the lists held them all.
            for (auto it = std::upper_bound(all.begin(), all.end(), c, ByOrder); it != all.end(); ++it)
                if (*it && (*it)->IsLive()) hook(**it);
            return;
        }
    }
}

void Engine::RunStepHooks() {
    RunHooks(stepLive_, stepList_, [](Component& c) { c.OnStep(); });
}

void Engine::RunFrameHooks() {
    RunHooks(frameLive_, frameList_, [](Component& c) { c.OnFrame(); });
}

void Engine::Post(std::function<void()> work) { posted_.push_back(std::move(work)); }

void Engine::RunFrame(double realDelta) {
    if (realDelta < 0.0) realDelta = 0.0;
    ++Time::frameCount_;
    Time::realDelta_ = realDelta;
    Time::realTime_ += realDelta;

    // 1. Platform input and queued callbacks.
    for (System* s : systems_) s->OnInput();
    if (!posted_.empty()) {
        // Work posted by the callbacks themselves goes into the emptied vector and runs in the
        // next frame.
        postedRunning_.swap(posted_);
        for (auto& work : postedRunning_) work();
        postedRunning_.clear();
    }

    // 2. Clocks: only scaled time feeds the accumulator, so a resume after a
    // pause causes no burst of steps.
    const double r = std::min(realDelta, Time::MaxFrameDelta);
    // The cap limits what a long stall can add to the game clock and the accumulator; realTime_
    // above still gets the full time.
    const double d = Time::GameTimeHeld() ? 0.0 : r * Time::timeScale;
    Time::frameDelta_ = d;
    Time::gameClock_ += d;
    accumulator_ += d;

    // 3. Physics loop.
    constexpr double h = Time::FixedDeltaTime;
    constexpr double eps = 1e-9;  // 1/60 sums drift; 6 frames must make 5 steps
    int steps = 0;
    while (accumulator_ + eps >= h && steps < Time::MaxStepsPerFrame) {
        // A step let through by eps can start slightly short of h, so the difference is clamped to
        // keep it from going negative.
        accumulator_ = std::max(0.0, accumulator_ - h);
        ++Time::stepIndex_;
        Time::inStep_ = true;
        // Components added since the last step are set up before their first OnStep. The hooks
        // then run ahead of the systems' physics step, so velocities they set count in this same
        // step, and step sequences resume after it.
        RunPendingSetups();
        RunStepHooks();
        for (System* s : systems_) s->OnPhysicsStep(h);
        scheduler_.ResumeSteps();
        Time::inStep_ = false;
        ++steps;
    }
    // When the step limit ended the loop, the whole steps still owed are dropped and only the
    // remainder is kept: with h at 0.02, 0.07 left over becomes 0.01. The game slows down instead
    // of trying to catch up.
    if (accumulator_ + eps >= h) accumulator_ = std::fmod(accumulator_, h);

    // 4. Frame hooks.
    RunPendingSetups();
    // Set-ups have just run again, so objects made during the steps, or in a frame without any
    // step, are ready for OnFrame.
    RunFrameHooks();
    // 5. Sequences.
    scheduler_.ResumeFrame();
    // 6. Animation.
    for (System* s : systems_) s->OnAnimate(d, r);
    // 7. Camera.
    for (System* s : systems_) s->OnLateFrame();
    // 8. End of frame.
    EndOfFrame();
}

void Engine::EndOfFrame() {
    // Sequences are swept and lists merged before the memory of destroyed objects is released. A
    // requested load comes after that, when no component pass is running.
    scheduler_.Sweep();
    MergeLists();
    FreeDestroyed();
    if (loadRequested_) {
        // The flag is cleared and the name copied before loading, so a LoadScene call from the new
        // scene's hooks survives as a request for the next frame's end.
        loadRequested_ = false;
        const std::string name = pendingLoad_;
        std::string error;
        if (!PerformLoad(name, error) && onSceneLoadFailed) onSceneLoadFailed(name, error);
    }
    for (System* s : systems_) s->OnEndFrame();
}

void Engine::Destroy(GameObject& object) { lifetime_.Destroy(object); }

void Engine::FreeDestroyed() { lifetime_.FreeDestroyed(*scene_, *persistent_); }

void Engine::PruneDestroyed() {
    auto prune = [](std::vector<Component*>& list) {
        for (auto& c : list)
            if (c && c->owner_->destroyed_) c = nullptr;
    };
    prune(stepList_);
    prune(frameList_);
    prune(stepAdd_);
    prune(frameAdd_);
    // MergeLists strips nulls from the main lists only, so the add lists are cleaned here, before
    // their entries are appended and sorted.
    stepAdd_.erase(std::remove(stepAdd_.begin(), stepAdd_.end(), nullptr), stepAdd_.end());
    frameAdd_.erase(std::remove(frameAdd_.begin(), frameAdd_.end(), nullptr), frameAdd_.end());
    setupQueue_.erase(
        std::remove_if(setupQueue_.begin(), setupQueue_.end(), [](Component* c) { return c->owner_->destroyed_; }),
        setupQueue_.end());
    // Forces the merge even if nothing was added; it also marks the live lists for rebuilding, so
    // they drop the destroyed components before the next pass.
    listsDirty_ = true;
    MergeLists();
    scheduler_.Sweep();
}

void Engine::DontDestroyOnLoad(GameObject& object) { lifetime_.DontDestroyOnLoad(object, *persistent_); }

// Asks only the current scene, not the persistent one.
GameObject* Engine::Find(std::string_view name) const { return scene_->Find(name); }

void Engine::FindWithTag(std::string_view tag, std::vector<GameObject*>& out) const { scene_->FindWithTag(tag, out); }

GameObject& Engine::Instantiate(const GameObject& original, Vec2 position, float rotation, GameObject* parent) {
    return lifetime_.Instantiate(original, position, rotation, parent, *scene_);
}

GameObject& Engine::Instantiate(const GameObject& original) {
    // The copy takes the original's position and rotation but no parent, even if the original has
    // one.
    return Instantiate(original, original.position(), original.rotation(), nullptr);
}

void Engine::NotifyTransformChanged(GameObject& object) {
    for (System* s : systems_) s->OnTransformChanged(object);
}

void Engine::NotifyLayerChanged(GameObject& object) {
    for (System* s : systems_) s->OnLayerChanged(object);
}

}  // namespace hop
