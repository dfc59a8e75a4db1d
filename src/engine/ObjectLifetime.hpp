#pragma once
#include <memory>
#include <vector>

#include "engine/Math.hpp"

namespace hop {

class CloneContext;
class Engine;
class GameObject;
class Scene;

// How objects come and go: copies of templates, destruction (marked at once,
// freed at the end of the frame so nothing is deleted while the scene is
// iterated) and the move into the persistent scene. Owned by the engine,
// which keeps the loop and the hook lists.
class ObjectLifetime {
public:
    explicit ObjectLifetime(Engine& engine) : engine_(engine) {}
    ObjectLifetime(const ObjectLifetime&) = delete;
    ObjectLifetime& operator=(const ObjectLifetime&) = delete;

    GameObject& Instantiate(const GameObject& original, Vec2 position, float rotation, GameObject* parent,
                            Scene& scene);
    // Detaches from the parent, then marks the subtree destroyed.
    void Destroy(GameObject& object);
    // Marks the subtree destroyed: hooks stop, handles read none.
    void DestroyImmediate(GameObject& object);
    void DontDestroyOnLoad(GameObject& object, Scene& persistent);
    // Whether any object waits to be freed: counted as objects are marked,
    // so a frame with none costs nothing however large the level is.
    bool AnyDestroyed() const { return marked_ > 0; }
    // Frees the destroyed objects of both scenes (their hooks are pruned first).
    void FreeDestroyed(Scene& a, Scene& b);
    // Memory the engine's teardown releases last.
    void ClearGraveyard() { graveyard_.clear(); }

private:
    GameObject& CloneTree(const GameObject& original, GameObject* parent, CloneContext& ctx, Scene& scene);

    Engine& engine_;
    size_t marked_ = 0;  // destroyed since the last free
    std::vector<std::unique_ptr<GameObject>> graveyard_;
};

}  // namespace hop
