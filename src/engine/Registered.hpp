#pragma once
#include <cstddef>
#include <vector>

namespace hop {

// Keeps every live instance of T in one flat list so the drawing, animation
// and UI passes walk their components without searching the scene. Copies
// (template instantiation) register themselves too. The list holds base
// pointers: the cast to T happens on access, once T is fully built.
template <class T>
class Registered {
public:
    class List {
    public:
        class iterator {
        public:
            explicit iterator(Registered* const* p) : p_(p) {}
            T* operator*() const { return static_cast<T*>(*p_); }
            iterator& operator++() {
                ++p_;
                return *this;
            }
            bool operator!=(const iterator& o) const { return p_ != o.p_; }

        private:
            Registered* const* p_;
        };
        iterator begin() const { return iterator(items().data()); }
        iterator end() const { return iterator(items().data() + items().size()); }
        size_t size() const { return items().size(); }
        T* operator[](size_t i) const { return static_cast<T*>(items()[i]); }
    };
    static List All() { return {}; }

protected:
    Registered() { Add(); }
    Registered(const Registered&) { Add(); }
    Registered& operator=(const Registered&) = delete;
    ~Registered() {
        auto& list = items();
        Registered* last = list.back();
        list[index_] = last;
        last->index_ = index_;
        list.pop_back();
    }

private:
    void Add() {
        index_ = items().size();
        items().push_back(this);
    }
    static std::vector<Registered*>& items() {
        static std::vector<Registered*> list;
        return list;
    }
    size_t index_ = 0;
};

}  // namespace hop
