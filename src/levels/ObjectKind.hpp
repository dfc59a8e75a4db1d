#pragma once
#include <functional>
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
    // The values a level may give (int and float properties); outside them
    // the level does not load.
    bool bounded = false;
    double min = 0.0;
    double max = 0.0;

    static PropertySpec Float(std::string n, double def) {
        PropertySpec p{std::move(n), MapProperty::Type::Float, false, {}};
        p.defaultValue.type = MapProperty::Type::Float;
        p.defaultValue.floatValue = def;
        return p;
    }
    static PropertySpec Int(std::string n, long long def) {
        PropertySpec p{std::move(n), MapProperty::Type::Int, false, {}};
        p.defaultValue.type = MapProperty::Type::Int;
        p.defaultValue.intValue = def;
        p.defaultValue.floatValue = static_cast<double>(def);
        return p;
    }
    static PropertySpec Bool(std::string n, bool def) {
        PropertySpec p{std::move(n), MapProperty::Type::Bool, false, {}};
        p.defaultValue.type = MapProperty::Type::Bool;
        p.defaultValue.boolValue = def;
        return p;
    }
    static PropertySpec String(std::string n, std::string def) {
        PropertySpec p{std::move(n), MapProperty::Type::String, false, {}};
        p.defaultValue.type = MapProperty::Type::String;
        p.defaultValue.stringValue = std::move(def);
        return p;
    }
    PropertySpec Required() && {
        required = true;
        return std::move(*this);
    }
    PropertySpec Range(double lo, double hi) && {
        bounded = true;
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

// An object kind that levels place by its class name: its properties and the
// code that builds its objects (children, colliders, sprites, components).
struct ObjectKind {
    std::string name;
    std::vector<PropertySpec> properties;
    // Builds the object into the level; returns false with a message (the
    // loader adds the file and object id).
    std::function<bool(LevelContext& level, const PlacedObject& placed, std::string& error)> build;
};

}  // namespace hop
