/*
 * Makes the common pieces that panels are put together from. The functions that create an element
 * place it under the given parent with a UiRect, and Image, Text and Button share Group for that;
 * the icon, caption and badge variants are in turn built from those three. Display and Fit only
 * set a flag on something that exists and pass it back, so they can wrap another call.
 */
#include "ui/PanelWidgets.hpp"

#include "engine/Scene.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

GameObject& PanelWidgets::Group(Scene& scene, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                Vec2 size) {
    GameObject& o = scene.Create(name, &parent);
    o.Add<UiRect>().Place(anchor, position, size);
    return o;
}

// The anchors take opposite corners of the parent and sizeDelta adds nothing, so the rect has the
// parent's size at any resolution.
GameObject& PanelWidgets::FullScreen(Scene& scene, GameObject& parent, const std::string& name, Vec2 pivot) {
    GameObject& o = scene.Create(name, &parent);
    auto& r = o.Add<UiRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    r.pivot = pivot;
    return o;
}

UiImage& PanelWidgets::Image(Scene& scene, GameObject& parent, const std::string& name, const std::string& sprite,
                             Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    GameObject& o = Group(scene, parent, name, anchor, position, size);
    auto& image = o.Add<UiImage>(sprite.empty() ? Sprite{} : Sprite::Load(sprite), color);
    image.raycastTarget = false;  // pictures never swallow a tap meant for their button
    return image;
}

UiText& PanelWidgets::Text(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
                           float fontSize, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    GameObject& o = Group(scene, parent, name, anchor, position, size);
    auto& t = o.Add<UiText>(text, fontSize);
    t.color = color;
    // Only exact White gets the Ink outline; any other colour leaves the outline as UiText sets
    // it.
    if (color == White) t.outline = Ink;
    return t;
}

UiText& PanelWidgets::Display(UiText& text) {
    text.display = true;
    return text;
}

UiButton& PanelWidgets::Button(Scene& scene, GameObject& parent, const std::string& binding, const std::string& sprite,
                               Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = Group(scene, parent, binding, anchor, position, size);
    // The picture is added directly and not through Image, which would turn raycastTarget off on
    // the very object that has to take the tap.
    o.Add<UiImage>(Sprite::Load(sprite));
    return o.Add<UiButton>(binding);
}

UiButton& PanelWidgets::IconButton(Scene& scene, GameObject& parent, const std::string& binding,
                                   const std::string& sprite, const std::string& icon, Vec2 anchor, Vec2 position,
                                   Vec2 size) {
    UiButton& b = Button(scene, parent, binding, sprite, anchor, position, size);
    // The shorter side sets the icon size, so it stays square and inside: a 200 x 100 button gets
    // a 70 x 70 icon.
    const float side = (size.x < size.y ? size.x : size.y) * 0.7f;
    Image(scene, b.gameObject(), "Icon", icon, {0.5f, 0.5f}, {0, 2}, {side, side});
    return b;
}

UiButton& PanelWidgets::TextButton(Scene& scene, GameObject& parent, const std::string& binding,
                                   const std::string& sprite, const std::string& caption, float fontSize, Vec2 anchor,
                                   Vec2 position, Vec2 size) {
    UiButton& b = Button(scene, parent, binding, sprite, anchor, position, size);
    Text(scene, b.gameObject(), "Caption", caption, fontSize, {0.5f, 0.5f}, {0, 3}, size);
    return b;
}

UiButton& PanelWidgets::PanelButton(Scene& scene, GameObject& parent, const std::string& binding,
                                    const std::string& sprite, const std::string& icon, const std::string& caption,
                                    float fontSize, Vec2 anchor, Vec2 position, Vec2 size) {
    UiButton& b = Button(scene, parent, binding, sprite, anchor, position, size);
    // Icon and caption are each optional. With both, a 300 x 100 button has side = 62, puts the
    // icon at x = -150 + 31 + 16 = -103 and moves the caption 31 to the right; either one alone is
    // centred.
    const float side = size.y * 0.62f;
    if (!icon.empty())
        Image(scene, b.gameObject(), "Icon", icon, {0.5f, 0.5f},
              {caption.empty() ? 0.0f : -size.x * 0.5f + side * 0.5f + 16, 2}, {side, side});
    if (!caption.empty())
        Text(scene, b.gameObject(), "Caption", caption, fontSize, {0.5f, 0.5f}, {icon.empty() ? 0.0f : side * 0.5f, 3},
             size, White);
    return b;
}

UiText& PanelWidgets::Badge(Scene& scene, GameObject& parent, const std::string& text, Vec2 corner, Vec2 position) {
    UiImage& pill = Image(scene, parent, "Badge", "sprites/ui/counter_pill.svg", corner, position, {62, 36});
    return Display(Text(scene, pill.gameObject(), "Text", text, 26.0f, {0.5f, 0.5f}, {0, 1}, {62, 36}, White));
}

GameObject& PanelWidgets::Fit(GameObject& o) {
    if (UiRect* r = o.Get<UiRect>()) r->fitToCanvas = true;
    return o;
}

// The window picture is a child of the dim cover, so content added to the panel afterwards is a
// sibling of the cover, not a child of the window.
void PanelWidgets::Window(Scene& scene, GameObject& panel, Vec2 size) {
    GameObject& backdrop = FullScreen(scene, panel, "Backdrop");
    backdrop.Add<UiImage>(Sprite{}, Dim);
    Image(scene, backdrop, "Window", "sprites/ui/panel.svg", {0.5f, 0.5f}, {0, 0}, size);
}

}  // namespace hop
