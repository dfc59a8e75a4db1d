/*
 * Maps object ids to pointers through one process-wide slot array. Register hands out a slot with
 * its current generation, Unregister empties the slot and raises the generation, and Resolve gives
 * the pointer back only while the two generations match. Freed slots are reused, last freed first.
 */
#include <vector>

#include "engine/ObjectId.hpp"

namespace hop {
namespace {
struct Entry {
    GameObject* object = nullptr;
    uint32_t generation = 1;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries(1);  // slot 0 is never used
    return entries;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> slots;
    return slots;
}
size_t& Live() {
    static size_t live = 0;
    return live;
}
}  // namespace

ObjectId ObjectTable::Register(GameObject* object) {
    auto& entries = Entries();
    auto& freeSlots = FreeSlots();
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(entries.size());
        entries.push_back({});
    }
    entries[index].object = object;
    ++Live();
    return {index, entries[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
    auto& entries = Entries();
    // A stale id or a second call stops here, so a slot cannot enter the free list twice.
    if (id.index == 0 || id.index >= entries.size() || entries[id.index].generation != id.generation) return;
    entries[id.index].object = nullptr;
    // Going from 3 to 4 makes ids holding 3 read null. A wrap to 0 is skipped, as 0 means none.
    if (++entries[id.index].generation == 0) entries[id.index].generation = 1;
    FreeSlots().push_back(id.index);
    --Live();
}

GameObject* ObjectTable::Resolve(ObjectId id) {
    auto& entries = Entries();
    if (id.index == 0 || id.index >= entries.size()) return nullptr;
    const Entry& e = entries[id.index];
    return e.generation == id.generation ? e.object : nullptr;
}

size_t ObjectTable::LiveCount() { return Live(); }

}  // namespace hop
