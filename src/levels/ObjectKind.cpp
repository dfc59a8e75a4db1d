/*
 * Reads a placed object's values by name and type. KindRegistry::Check has filled in the
 * properties its kind declares; any other name yields the fields of a default MapProperty, not an
 * error.
 */
#include "levels/ObjectKind.hpp"

namespace hop {
namespace {
const MapProperty& Lookup(const MapProperties& values, const std::string& name) {
    // Static, because String returns a reference into it.
    static const MapProperty none{};
    auto it = values.find(name);
    return it == values.end() ? none : it->second;
}
}  // namespace

float PlacedObject::Float(const std::string& name) const {
    return static_cast<float>(Lookup(values_, name).floatValue);
}
int PlacedObject::Int(const std::string& name) const { return static_cast<int>(Lookup(values_, name).intValue); }
bool PlacedObject::Bool(const std::string& name) const { return Lookup(values_, name).boolValue; }
const std::string& PlacedObject::String(const std::string& name) const { return Lookup(values_, name).stringValue; }

}  // namespace hop
