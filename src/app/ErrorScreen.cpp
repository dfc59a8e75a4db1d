/*
 * Turns a failed level load into a readable scene. The reason has to be in message before the
 * scene is loaded, because Build reads it once, has Wrap cut it into lines and lays those out as
 * labels. The button then leads to the menu scene.
 */
#include "app/ErrorScreen.hpp"

#include "core/SceneLoader.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "game/GameRegistry.hpp"

namespace hop {

std::string ErrorScreen::message;

// Fills each line with as many words as fit. Only spaces separate words, and runs of them collapse
// to one; empty text gives no lines. Shortening to maxLines needs a width of at least 3 and a
// maxLines of at least 1.
std::vector<std::string> ErrorScreen::Wrap(const std::string& text, size_t width, size_t maxLines) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        at = end;
        while (!word.empty()) {
            // A word joining a line also costs a space: at width 10 a line of 7 leaves 10 - 8 = 2.
            // The min keeps a full line at 0 instead of wrapping the unsigned value.
            const size_t room = line.empty() ? width : width - std::min(width, line.size() + 1);
            if (word.size() <= room) {
                line += (line.empty() ? "" : " ") + word;
                word.clear();
            } else if (line.empty()) {
                lines.push_back(word.substr(0, width));  // a word longer than a line
                word.erase(0, width);
            } else {
                lines.push_back(line);
                line.clear();
            }
        }
    }
    if (!line.empty()) lines.push_back(line);
    if (lines.size() > maxLines) {
        lines.resize(maxLines);
        std::string& last = lines.back();
        // At width 64 a last line of 63 is cut to 61, so the dots end it at exactly 64.
        if (last.size() + 3 > width) last.resize(width - 3);
        last += "...";
    }
    return lines;
}

bool ErrorScreen::Build(Scene& scene, std::string&) {
    GameObject& screen = scene.Create("ErrorScreen");
    screen.Add<Canvas>();
    auto& rect = screen.Add<UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    screen.Add<UiImage>(Sprite{}, Color{0.12f, 0.1f, 0.16f, 1.0f});
    auto line = [&](GameObject& parent, const std::string& text, float y, float size, Color color) {
        GameObject& o = scene.Create("line", &parent);
        o.Add<UiRect>().Place({0.5f, 0.5f}, {0, y}, {1200, size * 1.5f});
        o.Add<UiText>(text, size).color = color;
    };
    const Color cream{1.0f, 0.92f, 0.8f, 1.0f};
    line(screen, "This level could not be loaded", 200, 40, cream);
    line(screen, "Your progress is safe. Choose another level from the menu.", 140, 26, cream);
    // The reason, for whoever made the level.
    float y = 80;
    for (const std::string& text : Wrap(message, LineWidth, MaxLines)) {
        line(screen, text, y, 20, {0.8f, 0.74f, 0.66f, 1.0f});
        // Six lines at most, so the lowest sits at y -70, above the button at -230.
        y -= 30;
    }
    GameObject& button = scene.Create(MenuButton, &screen);
    button.Add<UiRect>().Place({0.5f, 0.5f}, {0, -230}, {360, 90});
    button.Add<UiImage>(Sprite::Load("sprites/ui/button_green.svg"));
    auto& back = button.Add<UiButton>(MenuButton);
    line(button, "Back to the menu", 3, 26, {1, 1, 1, 1});
    back.cancel = true;  // Escape and the pad's back button press it
    back.AddClickListener([] {
        // Cleared first so that no later scene change finds the flag still set from the earlier
        // load.
        SceneLoader::isSceneLoading = false;
        Engine::Get().LoadScene(GameRegistry::MenuScene);
    });
    return true;
}

}  // namespace hop
