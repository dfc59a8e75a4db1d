#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/TiledMap.hpp"

namespace hop {

class GameObject;
class LevelContext;

// A property an object kind reads from the map, with its type and default.
struct PropertySpec {
    std::string name;
    MapProperty::Type type = MapProperty::Type::Float;
    bool required = false;
    MapProperty defaultValue{};
    // Inclusive bounds for numbers; a value outside them is an error, never clamped.
    std::optional<double> min;
    std::optional<double> max;

    static PropertySpec Float(std::string n, double def) {
        PropertySpec p;
        p.name = std::move(n);
        p.type = MapProperty::Type::Float;
        p.defaultValue.type = MapProperty::Type::Float;
        p.defaultValue.floatValue = def;
        return p;
    }
    static PropertySpec Int(std::string n, long long def) {
        PropertySpec p;
        p.name = std::move(n);
        p.type = MapProperty::Type::Int;
        p.defaultValue.type = MapProperty::Type::Int;
        p.defaultValue.intValue = def;
        p.defaultValue.floatValue = static_cast<double>(def);
        return p;
    }
    static PropertySpec Bool(std::string n, bool def) {
        PropertySpec p;
        p.name = std::move(n);
        p.type = MapProperty::Type::Bool;
        p.defaultValue.type = MapProperty::Type::Bool;
        p.defaultValue.boolValue = def;
        return p;
    }
    static PropertySpec String(std::string n, std::string def) {
        PropertySpec p;
        p.name = std::move(n);
        p.type = MapProperty::Type::String;
        p.defaultValue.type = MapProperty::Type::String;
        p.defaultValue.stringValue = std::move(def);
        return p;
    }
    PropertySpec Required() && {
        required = true;
        return std::move(*this);
    }
    PropertySpec Range(double lo, double hi) && {
        min = lo;
        max = hi;
        return std::move(*this);
    }
};

// The checked properties of one placed object, defaults filled in.
class PlacedObject {
public:
    PlacedObject(const MapObject& object, MapProperties values) : object_(object), values_(std::move(values)) {}
    const MapObject& object() const { return object_; }
    float Float(const std::string& name) const;
    int Int(const std::string& name) const;
    bool Bool(const std::string& name) const;
    const std::string& String(const std::string& name) const;

private:
    const MapObject& object_;
    MapProperties values_;
};

// An object kind that levels place by its type name: its properties and the
// code that builds its objects (children, colliders, sprites, components).
struct ObjectKind {
    std::string name;
    std::vector<PropertySpec> properties;
    // Builds the object into the level; returns false with a message (the
    // loader adds the file and object id).
    std::function<bool(LevelContext& level, const PlacedObject& placed, std::string& error)> build;
};

}  // namespace hop
