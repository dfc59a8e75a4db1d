#pragma once
#include <string>

#include "engine/Math.hpp"

namespace hop {

class GameObject;
class Scene;
class UiButton;
class UiImage;
class UiText;

// The one widget set every menu, panel and HUD builds with, and its palette,
// in reference-canvas units (1280 x 720, y up). Every element is centred on
// its anchor unless a corner is given.
class PanelWidgets {
public:
    // The UI font is a rounded bold sans; ink-coloured on cream panels,
    // white on buttons.
    static constexpr Color Ink{0.169f, 0.133f, 0.2f, 1.0f};
    static constexpr Color White{1, 1, 1, 1};
    static constexpr Color Dim{0, 0, 0, 0.55f};  // the cover behind a panel's window
    // The smallest side of an in-level touch target: 7 mm on a 6-inch phone
    // of 21:9, the narrowest common phone, whose 720 canvas units stand 60 mm
    // tall (12 units a millimetre), with a little to spare.
    static constexpr float TouchMin = 88.0f;

    static GameObject& Group(Scene& scene, GameObject& parent, const std::string& name, Vec2 anchor = {0.5f, 0.5f},
                             Vec2 position = {}, Vec2 size = {0, 0});
    // Stretched over the whole parent; it scales about `pivot` (a corner
    // folds it into that corner).
    static GameObject& FullScreen(Scene& scene, GameObject& parent, const std::string& name, Vec2 pivot = {0.5f, 0.5f});
    static UiImage& Image(Scene& scene, GameObject& parent, const std::string& name, const std::string& sprite,
                          Vec2 anchor, Vec2 position, Vec2 size, Color color = {});
    // White text gets an ink outline: it stays readable on the pale sky
    // and on light buttons.
    static UiText& Text(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
                        float fontSize, Vec2 anchor, Vec2 position, Vec2 size, Color color = White);
    // Titles and counters use the rounded display face.
    static UiText& Display(UiText& text);
    // A button with a picture; `binding` is the name keys and scripted runs
    // press it by.
    static UiButton& Button(Scene& scene, GameObject& parent, const std::string& binding, const std::string& sprite,
                            Vec2 anchor, Vec2 position, Vec2 size);
    // A button picture with an icon on it.
    static UiButton& IconButton(Scene& scene, GameObject& parent, const std::string& binding, const std::string& sprite,
                                const std::string& icon, Vec2 anchor, Vec2 position, Vec2 size);
    // A button picture with a caption.
    static UiButton& TextButton(Scene& scene, GameObject& parent, const std::string& binding, const std::string& sprite,
                                const std::string& caption, float fontSize, Vec2 anchor, Vec2 position, Vec2 size);
    // A panel button: an icon (may be empty) at its left and a caption (may be
    // empty), or the icon alone in the middle; the icon is 0.62 of the height.
    static UiButton& PanelButton(Scene& scene, GameObject& parent, const std::string& binding,
                                 const std::string& sprite, const std::string& icon, const std::string& caption,
                                 float fontSize, Vec2 anchor, Vec2 position, Vec2 size);
    // A dim cover over the level holding a panel's cream window: one child
    // of the panel, so the panel's own children keep their places.
    static void Window(Scene& scene, GameObject& panel, Vec2 size);
    // A small dark pill with a white label: a count or a package size at a
    // corner of a button, clear of its icon. Pivot and anchor are `corner`.
    static UiText& Badge(Scene& scene, GameObject& parent, const std::string& text, Vec2 corner, Vec2 position);
    // Scales `o` by the smaller of the screen's width and height ratios to
    // the reference, so a panel laid out for 1280 x 720 fits every shape.
    static GameObject& Fit(GameObject& o);

    PanelWidgets() = delete;
};

}  // namespace hop
