#pragma once
#include "engine/ObjectId.hpp"

namespace hop {

class GameObject;

// A weak reference to an object or to one of its components. Reads none
// (nullptr) once the object is destroyed, so shared instances and scene
// wiring can never dangle across scene loads.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);  // defined in GameObject.hpp (needs the owner's id)

    T* get() const { return target_ && ObjectTable::Resolve(owner_) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    ObjectId owner() const { return owner_; }

private:
    T* target_ = nullptr;
    ObjectId owner_{};
};

}  // namespace hop
