#pragma once
#include <string>

#include "engine/Math.hpp"

namespace hop {

class GameObject;
class LevelContext;
struct MapObject;

// The scene shape of a path mover, built from a map object: a holder whose
// children are the mover (named `moverName`) and one marker per point of the
// object's polyline or polygon, in path order. Shared by path platforms and
// saws; the mover reads its markers on set-up.
class PathHolder {
public:
    // The holder, named after the map object (or `kind` and its id).
    static GameObject& Create(LevelContext& level, const MapObject& object, const char* kind);
    // Appends one marker child per point.
    static void AddMarkers(LevelContext& level, GameObject& holder, const MapObject& object);
    // "" when neighbouring points (the last and the first too, on a loop)
    // share x or y; otherwise which leg does not.
    static std::string CheckLegs(const MapObject& object);
};

}  // namespace hop
