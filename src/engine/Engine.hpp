#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ObjectLifetime.hpp"
#include "engine/Scene.hpp"
#include "engine/Scheduler.hpp"
#include "engine/System.hpp"

namespace hop {

// Builds the objects of a scene; returns false with a message on failure.
using SceneBuilder = std::function<bool(Scene& scene, std::string& error)>;

// The main loop and the scene system. One instance per process (tests make
// and drop their own); game code reaches it through Engine::Get().
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // Systems are called in the order added; the engine does not own them.
    void AddSystem(System* system);
    void RemoveSystem(System* system);
    const std::vector<System*>& systems() const { return systems_; }

    // Scenes. Builders are looked up by name first, then through the resolver
    // (the level loader answers "LevelN").
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void SetSceneResolver(std::function<SceneBuilder(const std::string& name)> resolver);
    bool HasScene(const std::string& name) const;
    // Requested load: happens at the end of the frame.
    void LoadScene(const std::string& name);
    // Immediate load, for hosts and tests (never from inside a frame).
    bool LoadSceneNow(const std::string& name, std::string* error = nullptr);
    const std::string& activeSceneName() const;
    Scene& scene() { return *scene_; }
    Scene& persistentScene() { return *persistent_; }
    // Called when a requested load fails (the old scene stays).
    std::function<void(const std::string& name, const std::string& error)> onSceneLoadFailed;
    bool unloading() const { return unloading_; }
    bool building() const { return building_; }

    // Objects.
    GameObject& Instantiate(const GameObject& original, Vec2 position, float rotation, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original);
    void Destroy(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);
    GameObject* Find(std::string_view name) const;
    void FindWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

    // Work for the main thread, run in phase 1 of the next frame (platform
    // callbacks such as advertising are delivered this way).
    void Post(std::function<void()> work);

    // One frame of the main loop with the given real delta in seconds.
    void RunFrame(double realDelta);

    Scheduler& scheduler() { return scheduler_; }

    // Internal notifications from objects and components.
    void NotifyTransformChanged(GameObject& object);
    void NotifyLayerChanged(GameObject& object);
    void NotifyAdded(Component& component);
    void NotifyBorn(GameObject& object);
    void ActivateHooks(GameObject& object, bool duringBuild);
    void DeactivateHooks(GameObject& object);
    void QueueSetup(Component& component);
    uint64_t NextSequence() { return ++sequenceCounter_; }
    // A component joins the step and frame lists at the next merge.
    void TrackHooks(Component& component);
    void MarkHooksDirty() {
        listsDirty_ = true;
        liveDirty_ = true;
    }
    // Drops the hooks of destroyed objects from every list.
    void PruneDestroyed();

    size_t StepHookCount() const { return stepList_.size(); }
    size_t FrameHookCount() const { return frameList_.size(); }

private:
    void RunPendingSetups();
    void MergeLists();
    void RefreshLiveLists();
    template <class Hook>
    void RunHooks(std::vector<Component*>& live, const std::vector<Component*>& all, Hook hook);
    void RunStepHooks();
    void RunFrameHooks();
    void EndOfFrame();
    void FreeDestroyed();
    bool PerformLoad(const std::string& name, std::string& error);
    void BringUp(Scene& scene);

    std::vector<System*> systems_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::pair<std::string, SceneBuilder>> builders_;
    std::function<SceneBuilder(const std::string&)> resolver_;
    std::string pendingLoad_;
    bool loadRequested_ = false;
    bool unloading_ = false;
    bool building_ = false;

    // Every component with a step or frame hook, in execution order; the
    // live lists hold those on active objects, rebuilt only when activation
    // changed, so sleeping objects cost a step nothing.
    std::vector<Component*> stepList_;
    std::vector<Component*> frameList_;
    std::vector<Component*> stepLive_;
    std::vector<Component*> frameLive_;
    bool liveDirty_ = true;
    std::vector<Component*> stepAdd_;
    std::vector<Component*> frameAdd_;
    std::vector<Component*> setupQueue_;
    std::vector<Component*> setupScratch_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> postedRunning_;
    bool listsDirty_ = false;
    uint64_t sequenceCounter_ = 0;
    double accumulator_ = 0.0;
    Scheduler scheduler_;
    ObjectLifetime lifetime_{*this};
};

}  // namespace hop
