#pragma once
#include <string>
#include <vector>

namespace hop {

class Scene;

// A plain screen that says a level could not start, instead of a half-built
// level, with the way back: a "back to the menu" button (Escape too).
class ErrorScreen {
public:
    static constexpr const char* SceneName = "LoadError";
    static constexpr const char* MenuButton = "menu";  // the button's binding
    static constexpr size_t LineWidth = 64;            // characters of the detail text
    static constexpr size_t MaxLines = 6;
    static std::string message;  // the technical reason, shown small under the player's text
    static bool Build(Scene& scene, std::string& error);
    // Cuts text into lines of at most `width` characters at spaces (a word
    // longer than a line is cut); more than `maxLines` end in "...".
    static std::vector<std::string> Wrap(const std::string& text, size_t width, size_t maxLines);
};

}  // namespace hop
