/*
 * Creates the whole in-level interface under one canvas object and then links parts of it to the
 * player. Build makes the root and seven full-screen groups inside it, and has the helper
 * functions fill the groups while pointers are stored in one Elements value. Sibling order
 * matters: the tutorial overlay is created after the groups and controls, and the fade panel after
 * that, so it covers them. Wire runs later with the finished Elements and serves the components
 * that the player has. The move, jump and shoot constants place both the buttons and the tutorial
 * arrows over them.
 */
#include "ui/GameScreen.hpp"

#include <string>

#include "bosses/HealthBarController.hpp"
#include "engine/Scene.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "flow/FirstLevelTutorial.hpp"
#include "flow/StartingLevel.hpp"
#include "player/Progress.hpp"
#include "player/Restore.hpp"
#include "player/TimeController.hpp"
#include "player/UIController.hpp"
#include "ui/PanelWidgets.hpp"
#include "ui/UIAnimation.hpp"

namespace hop {
namespace {
// Everything below is in reference-canvas units (1280 x 720, y up). The
// narrowest screen (4:3) gives a canvas about 1108 wide and 831 tall, the
// widest (21:9) 1680 x 720; every row below fits the narrowest apart.

constexpr float HeartSize = 52.0f;
constexpr float HeartGap = 58.0f;
constexpr Vec2 HeartsAt{30.0f, -24.0f};
// Under the hearts; the gem magnet under the camera sits at this spot.
constexpr Vec2 GemsAt{24.0f, -86.0f};
// 24 + 130 + 12: the second pill starts 12 units after the first one ends, so a wider CounterSize
// needs a new x here.
constexpr Vec2 AnanasAt{166.0f, -86.0f};
constexpr Vec2 CounterSize{130.0f, 52.0f};
constexpr float CounterIcon = 40.0f;
constexpr Vec2 ShieldBarAt{30.0f, -150.0f};
constexpr Vec2 ShieldBarSize{220.0f, 28.0f};

constexpr float TouchMin = PanelWidgets::TouchMin;
constexpr Vec2 PauseAt{-24.0f, -16.0f};
constexpr float PauseSize = TouchMin;
constexpr Vec2 TimerAt{-126.0f, -24.0f};
constexpr Vec2 TimerSize{150.0f, 60.0f};
constexpr float BoostSize = 96.0f;
// A step of 108 leaves 12 units between 96 wide buttons; the fourth is placed at x = -30 - 3 * 108
// = -354.
constexpr float BoostGap = 108.0f;
constexpr Vec2 BoostsAt{-30.0f, -110.0f};  // below the timer and pause

constexpr Vec2 ProgressAt{-80.0f, -28.0f};
constexpr Vec2 ProgressSize{260.0f, 32.0f};
// The 260 wide bar is centred on -80 and ends at x = 50; this 90 wide label, centred on 100,
// starts at 55. Both have their middle at y = -44.
constexpr Vec2 PercentAt{100.0f, -22.0f};
constexpr Vec2 PercentSize{90.0f, 44.0f};
// The progress bar ends at -28 - 32 = -60, so the health bar hangs 16 units below it.
constexpr Vec2 HealthAt{0.0f, -76.0f};
constexpr Vec2 HealthSize{300.0f, 28.0f};

constexpr Vec2 LeftAt{40.0f, 40.0f};
// The left button ends at 40 + 130 = 170, which leaves 30 units between the two.
constexpr Vec2 RightAt{200.0f, 40.0f};
constexpr float MoveSize = 130.0f;
constexpr Vec2 JumpAt{-40.0f, 40.0f};
constexpr float JumpSize = 150.0f;
// The jump button takes x from -190 to -40, so this one ends 20 units to its left.
constexpr Vec2 ShootAt{-210.0f, 40.0f};
constexpr float ShootSize = 130.0f;
// The x centres it on the jump button: -50 - 65 = -115 = -40 - 75. Its lower edge is 24 units over
// the jump button's top at 190.
constexpr Vec2 DownAt{-50.0f, 214.0f};  // over the jump button, under the thumb that jumps
constexpr float DownSize = 130.0f;
// In the top bar beside the progress, where no thumb rests.
constexpr Vec2 ToggleAt{210.0f, -14.0f};
constexpr float ToggleSize = TouchMin;
// The thumb controls let the threats behind them show through.
constexpr Color ControlTint{1.0f, 1.0f, 1.0f, 0.7f};

// At a height of 720 the boost row ends 154 units above the centre, while the banner's top is at
// 60 + 70 = 130.
constexpr Vec2 BannerAt{0.0f, 60.0f};  // clear of the boost row at 16:9
constexpr Vec2 BannerSize{560.0f, 140.0f};
constexpr Vec2 HintAt{0.0f, 60.0f};
constexpr Vec2 HintSize{1010.0f, 96.0f};
constexpr Vec2 ArrowSize{96.0f, 120.0f};

constexpr const char* BoostIcons[BoostTypeCount] = {"sprites/ui/icon_life.svg", "sprites/ui/icon_pineapple.svg",
                                                    "sprites/ui/icon_shield.svg", "sprites/ui/icon_checkpoint.svg"};

std::shared_ptr<const AnimatorController> LoadController(const char* asset) {
    std::string error;
    return AnimatorController::Load(asset, error);
}

UiText& AlignedText(Scene& scene, GameObject& parent, const char* name, const char* text, Vec2 anchor, Vec2 at,
                    Vec2 size, float fontSize, UiText::Align align) {
    UiText& t = PanelWidgets::Text(scene, parent, name, text, fontSize, anchor, at, size);
    t.align = align;
    return t;
}

// An icon and a number on a dark pill, readable on every background.
UiText& Counter(Scene& scene, GameObject& parent, const char* name, const char* icon, const char* start, Vec2 at) {
    UiImage& pill = PanelWidgets::Image(scene, parent, name, "sprites/ui/counter_pill.svg", {0, 1}, at, CounterSize);
    PanelWidgets::Image(scene, pill.gameObject(), "icon", icon, {0, 0.5f}, {8, 0}, {CounterIcon, CounterIcon});
    // The number is a child of the pill, anchored to its right edge and right-aligned, so it grows
    // towards the icon as digits are added.
    return PanelWidgets::Display(AlignedText(scene, pill.gameObject(), "count", start, {1, 0.5f}, {-14, 0},
                                             {70, CounterSize.y}, 34.0f, UiText::Align::Right));
}

void BuildTopLeft(Scene& scene, GameObject& group, GameScreen::Elements& ui) {
    static constexpr const char* HeartNames[3] = {"life1", "life2", "life3"};
    for (size_t k = 0; k < ui.boosts.hearts.size(); ++k)
        ui.boosts.hearts[k] =
            &PanelWidgets::Image(scene, group, HeartNames[k], "sprites/ui/heart.svg", {0, 1},
                                 {HeartsAt.x + HeartGap * static_cast<float>(k), HeartsAt.y}, {HeartSize, HeartSize});
    ui.gemCounter = &Counter(scene, group, "gems", "sprites/ui/gem_icon.svg", "00", GemsAt);
    ui.ananasLeft = &Counter(scene, group, "ananas", "sprites/ui/icon_pineapple.svg", "03", AnanasAt);
    // The fill is what the shield shows and hides; the outline goes with it.
    UiImage& bar =
        PanelWidgets::Image(scene, group, "shieldBar", "sprites/ui/bar_fill.svg", {0, 1}, ShieldBarAt, ShieldBarSize);
    PanelWidgets::Image(scene, bar.gameObject(), "outline", "sprites/ui/bar_outline.svg", {0, 0}, {0, 0},
                        ShieldBarSize);
    bar.gameObject().SetActive(false);
    ui.boosts.shieldBar = &bar;
}

void BuildTopRight(Scene& scene, GameObject& group, GameScreen::Elements& ui) {
    ui.pause = &PanelWidgets::Button(scene, group, GameScreen::PauseBinding, "sprites/ui/button_pause.svg", {1, 1},
                                     PauseAt, {PauseSize, PauseSize});
    UiImage& timer =
        PanelWidgets::Image(scene, group, "timer", "sprites/ui/counter_pill.svg", {1, 1}, TimerAt, TimerSize);
    PanelWidgets::Image(scene, timer.gameObject(), "icon", "sprites/ui/icon_clock.svg", {0, 0.5f}, {8, 0}, {44, 44});
    ui.timeText = &PanelWidgets::Display(AlignedText(scene, timer.gameObject(), "time", "300", {1, 0.5f}, {-14, 0},
                                                     {90, TimerSize.y}, 38.0f, UiText::Align::Right));
    // The boosts rely on each button's children: 0 icon, 1 stock label,
    // 2 the empty-stock indicator.
    for (int t = 0; t < BoostTypeCount; ++t) {
        // The type number t picks the binding, the icon, the position and the slots in texts and
        // buttons, so these lists must share one order.
        const char* binding = BoostButtons::Bindings[t];
        UiButton& b =
            PanelWidgets::Button(scene, group, binding, "sprites/ui/boost_button.svg", {1, 1},
                                 {BoostsAt.x - BoostGap * static_cast<float>(t), BoostsAt.y}, {BoostSize, BoostSize});
        GameObject& o = b.gameObject();
        PanelWidgets::Image(scene, o, "icon", BoostIcons[t], {0.5f, 0.5f}, {0, 0},
                            {BoostSize * 0.6f, BoostSize * 0.6f});
        // The stock on a dark badge at the lower right, readable over the rim.
        UiImage& badge =
            PanelWidgets::Image(scene, o, "count", "sprites/ui/counter_pill.svg", {1, 0}, {8, -6}, {46, 32});
        // The text sits on the badge object itself, not on a child of it, because child 1 of the
        // button has to carry the label.
        auto& count = badge.gameObject().Add<UiText>("", 26.0f);
        count.display = true;
        ui.boosts.texts[static_cast<size_t>(t)] = &count;
        PanelWidgets::Image(scene, o, "empty", "sprites/ui/boost_empty.svg", {1, 1}, {6, 6}, {40, 40})
            .gameObject()
            .SetActive(false);
        ui.boosts.buttons[static_cast<size_t>(t)] = &b;
    }
}

void BuildProgress(Scene& scene, GameObject& group, GameScreen::Elements& ui) {
    UiImage& frame =
        PanelWidgets::Image(scene, group, "frame", "sprites/ui/bar_frame.svg", {0.5f, 1}, ProgressAt, ProgressSize);
    UiImage& fill =
        PanelWidgets::Image(scene, frame.gameObject(), "fill", "sprites/ui/bar_fill.svg", {0, 0}, {0, 0}, ProgressSize);
    // Starts empty, in step with the "0 %" text below; Progress gets both through Wire.
    fill.fillAmount = 0.0f;
    ui.progressImage = &fill;
    ui.progressText = &PanelWidgets::Display(
        AlignedText(scene, group, "percent", "0 %", {0.5f, 1}, PercentAt, PercentSize, 32.0f, UiText::Align::Left));
}

void BuildHealthBar(Scene& scene, GameObject& group) {
    UiImage& frame =
        PanelWidgets::Image(scene, group, "background", "sprites/ui/bar_frame.svg", {0.5f, 1}, HealthAt, HealthSize);
    UiImage& fill = PanelWidgets::Image(scene, frame.gameObject(), "amount", "sprites/ui/bar_fill_boss.svg", {0, 0},
                                        {0, 0}, HealthSize);
    // The controller goes on the group and not on the frame it is given, so hiding the frame
    // leaves the controller's own object active.
    auto& health = group.Add<HealthBarController>();
    health.HealthBarBackground = Ref<GameObject>(&frame.gameObject());
    health.HealthBarAmount = Ref<UiImage>(&fill);
    frame.gameObject().SetActive(false);
}

StartingLevel& BuildBanner(Scene& scene, GameObject& group) {
    UiImage& banner =
        PanelWidgets::Image(scene, group, "banner", "sprites/ui/banner.svg", {0.5f, 0.5f}, BannerAt, BannerSize);
    GameObject& o = banner.gameObject();
    UiText& text = PanelWidgets::Display(AlignedText(scene, o, "level", "LEVEL", {0.5f, 0.5f}, {0, 4},
                                                     {BannerSize.x - 120, 80}, 60.0f, UiText::Align::Center));
    text.color = PanelWidgets::Ink;
    // StartingLevel gets its text here, but its tutorial link only in Build, since the overlay
    // does not exist yet.
    auto& starting = o.Add<StartingLevel>();
    starting.levelText = Ref<UiText>(&text);
    o.Add<Animator>(LoadController(GameScreen::BannerAnimatorAsset));
    return starting;
}

// Returns the overlay switched off, with its arrows hidden too. The arrows are placed from the
// button constants, so they follow when a button is moved or resized there.
FirstLevelTutorial& BuildTutorial(Scene& scene, GameObject& root) {
    // The overlay is itself the button: a tap anywhere moves on.
    GameObject& o = PanelWidgets::FullScreen(scene, root, "tutorial", {0.5f, 0.5f});
    o.Add<UiImage>(Sprite{}, Color{0.08f, 0.06f, 0.1f, 0.45f});
    // The arrows keep driving the character under it; Enter or Space move on.
    o.Add<UiButton>(GameScreen::TutorialBinding).passKeys = true;
    // Children in the order the tutorial relies on: the hint text is child 3.
    const float arrowLift = 14.0f;
    // The arrow is centred over the pair of buttons: they span 40 to 330, the middle is 185, and
    // taking off half the arrow's 96 gives x = 137. Its y is 40 + 130 + 14 = 184, just above them.
    PanelWidgets::Image(
        scene, o, "arrowLeftRight", "sprites/ui/tutorial_arrow.svg", {0, 0},
        {(LeftAt.x + RightAt.x + MoveSize) * 0.5f - ArrowSize.x * 0.5f, LeftAt.y + MoveSize + arrowLift}, ArrowSize)
        .gameObject()
        .SetActive(false);
    // Anchored to the right, so x is negative and names the arrow's right edge: the jump button's
    // middle is -40 - 75 = -115, and adding 48 gives -67. Its y is 40 + 150 + 14 = 204.
    PanelWidgets::Image(scene, o, "arrowJump", "sprites/ui/tutorial_arrow.svg", {1, 0},
                        {JumpAt.x - JumpSize * 0.5f + ArrowSize.x * 0.5f, JumpAt.y + JumpSize + arrowLift}, ArrowSize)
        .gameObject()
        .SetActive(false);
    PanelWidgets::Image(scene, o, "arrowShoot", "sprites/ui/tutorial_arrow.svg", {1, 0},
                        {ShootAt.x - ShootSize * 0.5f + ArrowSize.x * 0.5f, ShootAt.y + ShootSize + arrowLift},
                        ArrowSize)
        .gameObject()
        .SetActive(false);
    // Child 3 carries both the toast picture and its text, which starts empty. A new child must be
    // added after it to keep that index.
    UiImage& hint = PanelWidgets::Image(scene, o, "hint", "sprites/ui/toast.svg", {0.5f, 0.5f}, HintAt, HintSize);
    hint.gameObject().Add<UiText>("", 31.0f);
    AlignedText(scene, o, "tap", "Tap to continue", {0.5f, 0.5f}, {HintAt.x, HintAt.y - 80}, {400, 40}, 26.0f,
                UiText::Align::Center);
    auto& tutorial = o.Add<FirstLevelTutorial>();
    o.Add<Animator>(LoadController(GameScreen::TutorialAnimatorAsset));
    o.SetActive(false);
    return tutorial;
}
}  // namespace

// The order carries dependencies: the helpers need their groups, the toggle copies group
// references that must already be set, and the banner is linked to the tutorial only after both
// exist.
GameScreen::Elements GameScreen::Build(Scene& scene) {
    Elements ui;
    GameObject& root = scene.Create("GameScreen");
    ui.root = &root;
    root.Add<Canvas>();
    auto& rect = root.Add<UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& animator = root.Add<Animator>(LoadController(AnimatorAsset));
    animator.realTime = true;  // the pause panel moves while the game stands
    root.Add<UIAnimation>().animator = Ref<Animator>(&animator);

    // The last argument is the pivot. Each group covers the whole screen, so the pivot names the
    // corner or edge it belongs to: {0, 1} is the top left, {0.5f, 1} the top centre.
    GameObject& topLeft = PanelWidgets::FullScreen(scene, root, "topLeft", {0, 1});
    GameObject& topRight = PanelWidgets::FullScreen(scene, root, "topRight", {1, 1});
    GameObject& progressBar = PanelWidgets::FullScreen(scene, root, "progressBar", {0.5f, 1});
    GameObject& healthBar = PanelWidgets::FullScreen(scene, root, "healthBar", {0.5f, 1});
    GameObject& bottomLeft = PanelWidgets::FullScreen(scene, root, "bottomLeft", {0, 0});
    GameObject& bottomRight = PanelWidgets::FullScreen(scene, root, "bottomRight", {1, 0});
    GameObject& text = PanelWidgets::FullScreen(scene, root, "text", {0.5f, 0.5f});
    ui.topLeft = &topLeft;
    ui.topRight = &topRight;
    ui.progressBar = &progressBar;
    ui.healthBar = &healthBar;
    ui.bottomLeft = &bottomLeft;
    ui.bottomRight = &bottomRight;
    ui.text = &text;

    BuildTopLeft(scene, topLeft, ui);
    BuildTopRight(scene, topRight, ui);
    BuildProgress(scene, progressBar, ui);
    BuildHealthBar(scene, healthBar);
    ui.left = &PanelWidgets::Button(scene, bottomLeft, "left", "sprites/ui/button_left.svg", {0, 0}, LeftAt,
                                    {MoveSize, MoveSize});
    ui.right = &PanelWidgets::Button(scene, bottomLeft, "right", "sprites/ui/button_right.svg", {0, 0}, RightAt,
                                     {MoveSize, MoveSize});
    ui.jump = &PanelWidgets::Button(scene, bottomRight, "jump", "sprites/ui/button_jump.svg", {1, 0}, JumpAt,
                                    {JumpSize, JumpSize});
    ui.shoot = &PanelWidgets::Button(scene, bottomRight, "shoot", "sprites/ui/button_shoot.svg", {1, 0}, ShootAt,
                                     {ShootSize, ShootSize});
    ui.down = &PanelWidgets::Button(scene, bottomRight, GameScreen::DownBinding, "sprites/ui/button_down.svg", {1, 0},
                                    DownAt, {DownSize, DownSize});
    ui.banner = &BuildBanner(scene, text);

    // Outside the groups it hides, or it would hide itself.
    ui.toggle = &PanelWidgets::Button(scene, root, ToggleBinding, "sprites/ui/button_toggle.svg", {0.5f, 1}, ToggleAt,
                                      {ToggleSize, ToggleSize});
    // PanelWidgets::Button puts a UiImage on the objects it makes, so the result of Get can be
    // used without a test. Pause, boosts and toggle keep the colour they were built with.
    for (UiButton* control : {ui.left, ui.right, ui.jump, ui.shoot, ui.down})
        control->gameObject().Get<UiImage>()->color = ControlTint;
    auto& toggle = ui.toggle->gameObject().Add<UIController>();
    // Copies taken after the groups were stored above; an earlier copy would be empty.
    toggle.progressBar = ui.progressBar;
    toggle.topLeft = ui.topLeft;
    toggle.topRight = ui.topRight;
    toggle.bottomLeft = ui.bottomLeft;
    toggle.bottomRight = ui.bottomRight;
    toggle.healthBar = ui.healthBar;
    toggle.text = ui.text;
    // The listener holds a Ref and tests it at each click, so a click after the component is gone
    // does nothing.
    const Ref<UIController> toggleRef(&toggle);
    ui.toggle->AddClickListener([toggleRef] {
        if (UIController* c = toggleRef.get()) c->OnClick();
    });

    ui.tutorial = &BuildTutorial(scene, root);
    ui.tutorialButton = ui.tutorial->gameObject().Get<UiButton>();
    ui.banner->firstLevelTutorial = Ref<FirstLevelTutorial>(ui.tutorial);

    // Last, over everything: black while the scene comes up, cleared by the
    // level start.
    GameObject& fade = PanelWidgets::FullScreen(scene, root, "fadePanel", {0.5f, 0.5f});
    ui.fadePanel = &fade.Add<UiImage>(Sprite{}, Color{0.0f, 0.0f, 0.0f, 1.0f});
    return ui;
}

// Each component is optional, and those the player lacks are skipped. Hearts, shield bar and
// boosts are not handed over here; ui.boosts has the type that BoostButtons::Wire takes.
void GameScreen::Wire(GameObject& player, const Elements& ui) {
    if (auto* time = player.Get<TimeController>()) time->timeText = Ref<UiText>(ui.timeText);
    if (auto* progress = player.Get<Progress>()) {
        progress->progressText = Ref<UiText>(ui.progressText);
        progress->progressImage = Ref<UiImage>(ui.progressImage);
    }
    if (auto* restore = player.Get<Restore>()) {
        // The banner is tested first because its object is reached through it; a default Elements
        // holds null there.
        restore->movement = Ref<GameObject>(ui.banner ? &ui.banner->gameObject() : nullptr);
        restore->fadePanelGame = Ref<UiImage>(ui.fadePanel);
    }
}

}  // namespace hop
