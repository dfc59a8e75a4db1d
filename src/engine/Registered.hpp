#pragma once
#include <cstddef>
#include <vector>

namespace hop {

// Keeps every live instance of T in one flat list so the drawing, animation
// and UI passes walk their components without searching the scene. Copies
// (template instantiation) register themselves too.
template <class T>
class Registered {
public:
    static const std::vector<T*>& All() { return List(); }

protected:
    Registered() { Add(); }
    Registered(const Registered&) { Add(); }
    Registered& operator=(const Registered&) = delete;
    ~Registered() {
        auto& list = List();
        T* last = list.back();
        list[index_] = last;
        last->Registered<T>::index_ = index_;
        list.pop_back();
    }

private:
    void Add() {
        index_ = List().size();
        List().push_back(static_cast<T*>(this));
    }
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
    size_t index_ = 0;
};

}  // namespace hop
