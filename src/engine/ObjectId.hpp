#pragma once
#include <cstddef>
#include <cstdint>

namespace hop {

// Generation-checked slot index: reads as dead once its object is destroyed.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = none
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

class GameObject;

// Global table of live objects, so handles can check liveness without a scene.
class ObjectTable {
public:
    static ObjectId Register(GameObject* object);
    static void Unregister(ObjectId id);
    static GameObject* Resolve(ObjectId id);
    static size_t LiveCount();
};

}  // namespace hop
