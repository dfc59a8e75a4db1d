#include "app/ErrorScreen.hpp"

#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

std::string ErrorScreen::message;

bool ErrorScreen::Build(Scene& scene, std::string&) {
    GameObject& screen = scene.Create("ErrorScreen");
    screen.Add<Canvas>();
    auto& rect = screen.Add<UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    screen.Add<UiImage>(Sprite{}, Color{0.12f, 0.1f, 0.16f, 1.0f});
    auto line = [&](const std::string& text, float y, float size) {
        GameObject& o = scene.Create("line", &screen);
        o.Add<UiRect>().Place({0.5f, 0.5f}, {0, y}, {1200, size * 1.4f});
        auto& t = o.Add<UiText>(text, size);
        t.color = {1.0f, 0.92f, 0.8f, 1.0f};
    };
    line("This level could not be loaded", 120, 40);
    // Long messages are cut into lines the screen can hold.
    constexpr size_t kWidth = 70;
    float y = 40;
    for (size_t at = 0; at < message.size() && y > -300; at += kWidth, y -= 34) line(message.substr(at, kWidth), y, 24);
    return true;
}

}  // namespace hop
