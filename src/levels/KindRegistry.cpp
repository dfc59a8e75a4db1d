/*
 * Stores object kinds by name and turns the raw properties of a map object into a complete, typed
 * set. Kinds are registered first; LevelLoader then looks up an object's kind with Find and passes
 * it to Check, whose `values` go on to the kind's builder. Check stops at the first problem, so
 * `values` may be half filled when it returns false.
 */
#include "levels/KindRegistry.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace hop {
namespace {
// Up to six significant digits without trailing zeros: 270.0 prints as 270, 0.5 as 0.5.
std::string Number(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", x);
    return buf;
}
}  // namespace

const char* KindRegistry::TypeName(MapProperty::Type t) {
    switch (t) {
        case MapProperty::Type::Int:
            return "int";
        case MapProperty::Type::Float:
            return "float";
        case MapProperty::Type::Bool:
            return "bool";
        default:
            return "string";
    }
}

void KindRegistry::Register(ObjectKind kind) {
    // The key is a copy, because `kind` is itself moved into the map, name included.
    std::string name = kind.name;
    if (kinds_.count(name)) throw std::logic_error("object kind \"" + name + "\" is registered twice");
    kinds_.emplace(std::move(name), std::move(kind));
}

// Null for an unknown name. The pointer stays valid while further kinds are registered, since a
// std::map does not move its elements.
const ObjectKind* KindRegistry::Find(const std::string& name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
}

bool KindRegistry::Check(const ObjectKind& kind, const MapObject& object, MapProperties& values, std::string& error) {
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
        // Only the type changes; the number is read from floatValue from here on, so an Int must
        // carry its value there too, as PropertySpec::Int does for defaults.
        if (intAsFloat) v.type = MapProperty::Type::Float;
        if (v.type == MapProperty::Type::Int || v.type == MapProperty::Type::Float) {
            const double x = v.type == MapProperty::Type::Int ? static_cast<double>(v.intValue) : v.floatValue;
            // NaN needs its own test: it compares false with both bounds and would pass them.
            if (!std::isfinite(x) || (spec->min && x < *spec->min) || (spec->max && x > *spec->max)) {
                error = "property \"" + name + "\" must be " +
                        (spec->min && spec->max ? "between " + Number(*spec->min) + " and " + Number(*spec->max)
                                                : std::string("a finite number")) +
                        ", not " + (v.type == MapProperty::Type::Int ? std::to_string(v.intValue) : Number(x));
                return false;
            }
        }
        values[name] = v;
    }
    // Runs after the object's own properties, so a value from the map wins. Defaults are copied
    // without the checks above; a kind has to declare them in the right type.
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
