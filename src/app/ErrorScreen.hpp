#pragma once
#include <string>

namespace hop {

class Scene;

// A plain screen that shows why a level could not start, instead of a
// half-built level.
class ErrorScreen {
public:
    static constexpr const char* SceneName = "LoadError";
    static std::string message;  // what the screen shows
    static bool Build(Scene& scene, std::string& error);
};

}  // namespace hop
