/*
 * Records which button each held pointer has pressed and turns downs, moves and ups into press,
 * release and click calls. Screen pointers find their button by laying out the canvases and
 * walking the draw order backwards, while names are matched to bindings and get pointer ids of
 * their own. Both kinds share one list of held pointers, and a move or up does nothing without an
 * earlier down. Layout refills a shared vector, so the reference it returns changes with the next
 * hit test.
 */
#include "engine/ui/UiEventSystem.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"

namespace hop {
namespace {
UiEventSystem* g_instance = nullptr;
// The first name gets id 16777216, the next 16777217, so screen pointer ids must stay below this
// for the two kinds not to collide.
constexpr int NamedPointerBase = 1 << 24;  // far above mouse and touch ids
}  // namespace

UiEventSystem::UiEventSystem() { g_instance = this; }
UiEventSystem::~UiEventSystem() {
    // The newest system takes over the pointer, so destroying an older one must not clear it.
    if (g_instance == this) g_instance = nullptr;
}
UiEventSystem* UiEventSystem::Instance() { return g_instance; }

const std::vector<UiRect*>& UiEventSystem::Layout() {
    canvases_.clear();
    for (Canvas* c : Canvas::All())
        if (c->Live()) canvases_.push_back(c);
    // The order is total (creation breaks ties), so a plain sort serves and,
    // unlike a stable sort's scratch buffer, allocates nothing per frame.
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->gameObject().sequence() < b->gameObject().sequence();
    });
    drawOrder_.clear();
    for (Canvas* c : canvases_) c->Layout(drawOrder_);
    return drawOrder_;
}

UiButton* UiEventSystem::HitTest(Vec2 screen) {
    Layout();
    for (auto it = drawOrder_.rbegin(); it != drawOrder_.rend(); ++it) {
        UiRect* r = *it;
        GameObject& o = r->gameObject();
        const UiImage* img = o.Get<UiImage>();
        UiButton* own = o.Get<UiButton>();
        const bool target = (img && img->enabled() && img->raycastTarget) || (own && own->enabled());
        if (!target || !r->Contains(r->canvas->ScreenToCanvas(screen))) continue;
        // An image inside a button counts as that button. If no live button is found the search
        // still ends here, which is how a plain panel shields what lies under it.
        UiButton* b = o.GetInParent<UiButton>();
        return b && b->Live() ? b : nullptr;  // the topmost element takes the pointer
    }
    return nullptr;
}

UiButton* UiEventSystem::FindNamed(std::string_view name) const {
    for (UiButton* b : UiButton::All())
        if (b->binding == name && b->Live()) return b;
    return nullptr;
}

// A disabled or non-interactable button does not count as hidden, so PressControl cannot reach it
// this way.
UiButton* UiEventSystem::FindHidden(std::string_view name) const {
    for (UiButton* b : UiButton::All())
        if (b->binding == name && b->enabled() && b->interactable && b->owner() && !b->gameObject().destroyed() &&
            !b->gameObject().activeInHierarchy())
            return b;
    return nullptr;
}

// Walks like HitTest but returns the element itself, because HitTest answers nullptr both for a
// plain panel and for empty space, and Covered has to tell them apart.
UiRect* UiEventSystem::TopAt(Vec2 screen, bool skipKeyOverlays) {
    Layout();
    for (auto it = drawOrder_.rbegin(); it != drawOrder_.rend(); ++it) {
        UiRect* r = *it;
        const GameObject& o = r->gameObject();
        const UiImage* img = o.Get<UiImage>();
        const UiButton* own = o.Get<UiButton>();
        const bool target = (img && img->enabled() && img->raycastTarget) || (own && own->enabled());
        if (!target || !r->Contains(r->canvas->ScreenToCanvas(screen))) continue;
        const UiButton* b = o.GetInParent<UiButton>();
        if (skipKeyOverlays && b && b->passKeys && b->Live()) continue;
        return r;
    }
    return nullptr;
}

UiButton* UiEventSystem::KeyOverlay() {
    Layout();  // an overlay shown this frame has no rectangle yet
    for (UiButton* b : UiButton::All()) {
        if (!b->passKeys || !b->Live() || !b->interactable) continue;
        const UiRect* r = b->gameObject().Get<UiRect>();
        // Hitting its own centre shows that nothing lies over the overlay there; without a canvas
        // it was never laid out and has no centre to test.
        if (r && r->canvas && HitTest(ScreenCenterOf(*r)) == b) return b;
    }
    return nullptr;
}

bool UiEventSystem::ControlTakesKey(std::string_view name) {
    Layout();  // this frame's rectangles; a hidden one keeps its last
    if (UiButton* b = FindNamed(name)) {
        const UiRect* r = b->gameObject().Get<UiRect>();
        // A visible control that is not interactable refuses the key here, without a search for a
        // hidden one of the same name.
        if (!b->interactable || !r || !r->canvas) return false;
        const UiRect* top = TopAt(ScreenCenterOf(*r), true);
        // Compares owning buttons, since the topmost element may be an image inside the control.
        return top && top->gameObject().GetInParent<UiButton>() == b;
    }
    // Hidden: the rectangle keeps where it was last laid out.
    UiButton* hidden = FindHidden(name);
    const UiRect* r = hidden ? hidden->gameObject().Get<UiRect>() : nullptr;
    return r && r->canvas && !Covered(ScreenCenterOf(*r));
}

bool UiEventSystem::PressControl(std::string_view name) {
    if (PressNamed(name)) return true;
    const int id = NamedPointer(name);
    // PressNamed also fails when the name is already held; without this check a repeated key down
    // could press a hidden button as well and add a second entry under the same id.
    if (Find(id)) return false;
    UiButton* b = FindHidden(name);
    if (!b) return false;
    Press(*b, id);
    return true;
}

Vec2 UiEventSystem::ScreenCenterOf(const UiRect& rect) {
    return rect.canvas ? rect.canvas->CanvasToScreen(rect.CanvasCenter()) : Vec2{};
}

// The result points into pointers_, so any push or erase may invalidate it.
UiEventSystem::Pointer* UiEventSystem::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool UiEventSystem::IsHeld(int pointer) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointer) return true;
    return false;
}

void UiEventSystem::Press(UiButton& b, int id) {
    // The entry and the count are recorded first, so press listeners already see the button as
    // held.
    pointers_.push_back({id, Ref<UiButton>(&b)});
    ++b.pressCount;
    b.FirePress();
}

void UiEventSystem::Release(Pointer& p, bool mayClick, Vec2 screen) {
    UiButton* b = p.button.get();
    // Cleared before any listener runs, and p is not touched afterwards, because a listener may
    // change pointers_ and leave p dangling.
    p.button = nullptr;
    // Empty for a pointer that went down on no usable button or has already slid off.
    if (!b) return;
    --b->pressCount;
    b->FireRelease();  // delivered even if it is no longer interactable
    // Tested after the release listeners, which may have disabled, hidden or covered the button.
    if (mayClick && b->interactable && b->Live() && HitTest(screen) == b) b->FireClick();
}

void UiEventSystem::PointerDown(int id, Vec2 screen) {
    // A repeated down for a held id is ignored until its up arrives.
    if (Find(id)) return;
    focused = nullptr;
    UiButton* b = HitTest(screen);
    if (b && b->interactable)
        Press(*b, id);
    else
        pointers_.push_back({id, nullptr});  // held, but sliding onto a button presses nothing
}

void UiEventSystem::PointerMove(int id, Vec2 screen) {
    Pointer* p = Find(id);
    // After sliding off, the entry stays without a button until the up, so sliding back on presses
    // nothing.
    if (!p || !p->button) return;
    // Sliding off lets go: a thumb that leaves "right" must stop the run.
    if (HitTest(screen) != p->button.get()) Release(*p, false, screen);
}

void UiEventSystem::PointerUp(int id, Vec2 screen) {
    for (size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].id == id) {
            // Copied and erased before the listeners run, so they see the pointer as up and may
            // change the list freely.
            Pointer p = pointers_[i];
            pointers_.erase(pointers_.begin() + static_cast<long>(i));
            Release(p, true, screen);
            return;
        }
}

// Names are only appended, so an index, and with it the id, stays the same between a name's press
// and its release.
int UiEventSystem::NamedPointer(std::string_view name) {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return NamedPointerBase + static_cast<int>(i);
    names_.emplace_back(name);
    return NamedPointerBase + static_cast<int>(names_.size() - 1);
}

bool UiEventSystem::PressNamed(std::string_view name) {
    const int id = NamedPointer(name);
    if (Find(id)) return false;
    UiButton* b = FindNamed(name);
    if (!b || !b->interactable) return false;
    Press(*b, id);
    return true;
}

bool UiEventSystem::ReleaseNamed(std::string_view name) {
    const int id = NamedPointer(name);
    for (size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].id == id) {
            Pointer p = pointers_[i];
            pointers_.erase(pointers_.begin() + static_cast<long>(i));
            UiButton* b = p.button.get();
            // The entry is already gone by now, so the name can be pressed again even though this
            // reports false.
            if (!b) return false;
            p.button = nullptr;
            --b->pressCount;
            b->FireRelease();
            if (b->interactable && b->Live()) b->FireClick();  // a key has no position to leave
            return true;
        }
    return false;
}

bool UiEventSystem::ClickNamed(std::string_view name) {
    // Also fails while the name is held, and that earlier hold is left in place.
    if (!PressNamed(name)) return false;
    return ReleaseNamed(name);
}

}  // namespace hop
