#pragma once
#include <map>
#include <string>

#include "levels/ObjectKind.hpp"

namespace hop {

// Every object kind a level may place, by name. Each game folder registers
// its kinds through one function; the loader never lists kinds itself.
class KindRegistry {
public:
    // A name registered twice is a programming error: it throws
    // std::logic_error naming the kind instead of replacing the first.
    void Register(ObjectKind kind);
    const ObjectKind* Find(const std::string& name) const;
    const std::map<std::string, ObjectKind>& kinds() const { return kinds_; }

    // Checks an object's properties against its kind: unknown names, wrong
    // types and missing required ones are errors; defaults fill the rest.
    // "int", "float", "bool" or "string", as maps and the editor name them.
    static const char* TypeName(MapProperty::Type type);

    static bool Check(const ObjectKind& kind, const MapObject& object, MapProperties& values, std::string& error);

private:
    std::map<std::string, ObjectKind> kinds_;
};

}  // namespace hop
