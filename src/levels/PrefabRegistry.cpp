/*
 * Keeps object kinds by name and measures a map object's properties against what its kind
 * declares. A check first walks the properties the object has, refusing unknown names, wrong types
 * and values out of range, then fills in defaults for those it lacks. The first problem ends the
 * check with a message, and values may by then hold part of the result.
 */
#include "levels/PrefabRegistry.hpp"

#include <sstream>

namespace hop {
namespace {
const char* TypeName(MapProperty::Type t) {
    switch (t) {
        case MapProperty::Type::Int: return "int";
        case MapProperty::Type::Float: return "float";
        case MapProperty::Type::Bool: return "bool";
        default: return "string";
    }
}
}  // namespace

PrefabRegistry& PrefabRegistry::Get() {
    static PrefabRegistry registry;
    return registry;
}

void PrefabRegistry::Register(ObjectKind kind) {
    // The name is copied out first because the move below may empty kind.name. Registering the
    // same name again replaces the earlier kind.
    std::string name = kind.name;
    kinds_[name] = std::move(kind);
}

const ObjectKind* PrefabRegistry::Find(const std::string& name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
}

bool PrefabRegistry::Check(const ObjectKind& kind, const MapObject& object, MapProperties& values, std::string& error) {
    for (auto& [name, value] : object.properties) {
        const PropertySpec* spec = nullptr;
        for (auto& s : kind.properties)
            if (s.name == name) spec = &s;
        if (!spec) {
            std::string known;
            for (auto& s : kind.properties) known += (known.empty() ? "" : ", ") + s.name;
            error = "unknown property \"" + name + "\" for " + kind.name +
                    (known.empty() ? " (it takes none)" : " (it takes " + known + ")");
            return false;
        }
        MapProperty v = value;
        // A whole number typed into a float field is fine; the reverse is not.
        const bool intAsFloat = spec->type == MapProperty::Type::Float && v.type == MapProperty::Type::Int;
        if (v.type != spec->type && !intAsFloat) {
            error = "property \"" + name + "\" must be " + TypeName(spec->type) + ", not " + TypeName(v.type);
            return false;
        }
        // Only the tag changes: the map reader has already stored a whole number 3 as floatValue
        // 3.0 too. That is also why the range test below can use floatValue for both number types.
        if (intAsFloat) v.type = MapProperty::Type::Float;
        if (spec->bounded && (v.type == MapProperty::Type::Int || v.type == MapProperty::Type::Float) &&
            !(v.floatValue >= spec->min && v.floatValue <= spec->max)) {
            std::ostringstream range;
            range.precision(12);
            range << "property \"" << name << "\" is " << v.floatValue << ", outside " << spec->min << " to " << spec->max;
            error = range.str();
            return false;
        }
        values[name] = v;
    }
    // Runs after the object's own properties are in, so a default never replaces a value given in
    // the map.
    for (auto& s : kind.properties) {
        if (values.count(s.name)) continue;
        if (s.required) {
            error = "missing property \"" + s.name + "\" (" + TypeName(s.type) + ")";
            return false;
        }
        values[s.name] = s.defaultValue;
    }
    return true;
}

}  // namespace hop
