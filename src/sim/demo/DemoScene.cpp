/*
 * Builds the demo scene in code and can run it without a window. Build creates the world, the
 * player, the camera and the canvas, then joins the buttons to the runner. RunHeadless registers
 * Build as a scene, loads it, presses the requested buttons, steps a fixed number of frames and
 * prints where the player ended. On the way it may save one screenshot.
 */
#include "sim/demo/DemoScene.hpp"

#include <memory>

#include "engine/Engine.hpp"
#include "engine/Presentation.hpp"
#include "engine/Time.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraConfiner.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/ParallaxLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "sim/demo/DemoCounter.hpp"
#include "sim/demo/DemoRunner.hpp"

namespace hop {
namespace {

// The two left-hand buttons share an anchor, so their offsets give the gap: 190 - 30 - 130 leaves
// 30 between them.
UiButton& ControlButton(Scene& scene, GameObject& canvas, const char* name, const char* sprite, Vec2 anchor, Vec2 pos) {
    GameObject& o = scene.Create(name, &canvas);
    o.Add<UiRect>().Place(anchor, pos, {130, 130});
    o.Add<UiImage>(Sprite::Load(sprite), Color{1, 1, 1, 0.85f});
    return o.Add<UiButton>(name);
}

}  // namespace

// Fails only when the animator controller does not load, and checks that before creating anything,
// so a failed build adds no objects to the scene.
bool DemoScene::Build(Scene& scene, std::string& error, int extraSprites) {
    auto controller = AnimatorController::Load("anim/player.json", error);
    if (!controller) return false;

    GameObject& bg = scene.Create("Background");
    bg.Add<ParallaxLayer>(Sprite::Load("sprites/backgrounds/forest.svg"), 0.2f);

    GameObject& zone = scene.Create("cameraZone");
    // The zone spans x from -20 to 20, two units beyond the runner's limit of 18 on either side.
    zone.Add<CameraConfiner>().SetPolygonPoints({Vec2{-20, -6}, Vec2{-20, 6}, Vec2{20, 6}, Vec2{20, -6}});

    GameObject& ground = scene.Create("Ground");
    auto& tiles = ground.Add<TileMapRenderer>();
    tiles.sortingOrder = -2;
    const Sprite top = Sprite::Load("sprites/tiles/forest/ground_top.svg");
    const Sprite fill = Sprite::Load("sprites/tiles/forest/ground_fill.svg");
    // Both ends are included, which makes 43 columns of two tiles each.
    for (int x = -21; x <= 21; ++x) {
        tiles.SetTile(x, -5, top);
        tiles.SetTile(x, -6, fill);
    }
    for (int x = 4; x <= 6; ++x) tiles.SetTile(x, -1, Sprite::Load("sprites/tiles/forest/platform.svg"));

    const char* clouds[] = {"sprites/world/cloud_0.svg", "sprites/world/cloud_1.svg", "sprites/world/cloud_2.svg"};
    for (int i = 0; i < 6; ++i) {
        GameObject& c = scene.Create("cloud");
        // Clouds alternate between two heights while the three pictures rotate: cloud 0 is at
        // (-16, 3), cloud 5 at (16.5, 4.2).
        c.SetPosition({-16.0f + 6.5f * i, 3.0f + (i % 2) * 1.2f});
        c.Add<SpriteRenderer>(Sprite::Load(clouds[i % 3]), -5);
    }
    const Sprite gem = Sprite::Load("sprites/pickups/gem.svg");
    for (int i = 0; i < extraSprites; ++i) {
        GameObject& g = scene.Create("gem");
        // Fills rows of 40, 14 rows high: gem 41 is at (-18, -3.3). After 560 gems the grid starts
        // over, so gem 560 lies on gem 0.
        g.SetPosition({-19.0f + (i % 40), -4.0f + 0.7f * static_cast<float>((i / 40) % 14)});
        g.Add<SpriteRenderer>(gem, 1);
    }

    GameObject& player = scene.Create("player");
    player.SetPosition({-2.0f, DemoRunner::GroundY});
    player.Add<SpriteRenderer>(Sprite{}, 0);
    player.Add<Animator>(controller);
    auto& runner = player.Add<DemoRunner>();
    player.Add<AudioSource>("Jump");

    GameObject& camObj = scene.Create("Main Camera");
    auto& cam = camObj.Add<Camera>();
    cam.target = &player;
    cam.offset = {0, 2};
    cam.confiner = zone.Get<CameraConfiner>();

    GameObject& canvasObj = scene.Create("Canvas");
    canvasObj.Add<Canvas>();
    UiButton& left = ControlButton(scene, canvasObj, "left", "sprites/ui/button_left.svg", {0, 0}, {30, 30});
    UiButton& right = ControlButton(scene, canvasObj, "right", "sprites/ui/button_right.svg", {0, 0}, {190, 30});
    UiButton& jump = ControlButton(scene, canvasObj, "jump", "sprites/ui/button_jump.svg", {1, 0}, {-30, 30});
    // Wiring waits until here because it needs all three buttons, which are made after the runner.
    runner.Wire(left, right, jump);

    GameObject& counter = scene.Create("Counter", &canvasObj);
    counter.Add<UiRect>().Place({1, 1}, {-30, -20}, {220, 60});
    auto& text = counter.Add<UiText>("0000", 44.0f);
    text.color = {1, 1, 1, 1};
    text.align = UiText::Align::Right;
    counter.Add<DemoCounter>();

    GameObject& gemIcon = scene.Create("GemIcon", &canvasObj);
    gemIcon.Add<UiRect>().Place({0, 1}, {30, -26}, {48, 48});
    gemIcon.Add<UiImage>(Sprite::Load("sprites/ui/gem_icon.svg")).raycastTarget = false;
    return true;
}

// Returns 1 when the renderer, the scene or the saved picture fails, and 2 when the options name
// an unknown button or a frame the run never reaches.
int DemoScene::RunHeadless(const RunOptions& o, FILE* out, FILE* err) {
    Time::ResetForTests();  // a fresh process clock: runs are reproducible
    // Declared before the presentation that is built on it, so it is destroyed after it.
    Engine engine;
    Presentation presentation(engine);
    // Stays null when no screenshot is asked for, so such a run needs no offscreen renderer at
    // all.
    std::unique_ptr<OffscreenRenderer> offscreen;
    if (!o.screenshot.empty()) {
        offscreen = std::make_unique<OffscreenRenderer>(o.width, o.height);
        if (!offscreen->ok()) {
            std::fprintf(err, "hopscape-sim: %s\n", offscreen->error().c_str());
            return 1;
        }
    }
    // The lambda gives Build the two-argument form used here; its default for extraSprites would
    // not carry over through a function pointer.
    engine.RegisterScene(Name, [](Scene& s, std::string& e) { return Build(s, e); });
    std::string error;
    if (!engine.LoadSceneNow(Name, &error)) {
        std::fprintf(err, "hopscape-sim: cannot build the demo: %s\n", error.c_str());
        return 1;
    }
    // Pressed once before the first frame and not released here, so the buttons count as held for
    // the whole run.
    for (const std::string& b : o.hold)
        if (!presentation.ui().PressNamed(b)) {
            std::fprintf(err, "hopscape-sim: no button \"%s\" to hold\n", b.c_str());
            return 2;
        }
    // A negative value means the last frame: 120 steps with -1 gives 120. Frames count from 1 to
    // match.
    const int shotAt = o.shotAt >= 0 ? o.shotAt : o.steps;
    bool shot = false;
    for (int frame = 1; frame <= o.steps; ++frame) {
        engine.RunFrame(Time::FixedDeltaTime);  // one physics step per frame
        if (offscreen && frame == shotAt) {
            offscreen->Render();
            if (!offscreen->SavePng(o.screenshot, &error)) {
                std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
                return 1;
            }
            shot = true;
        }
    }
    // Found out only after all steps have run: frame 200 of a 120-step run never matches, so no
    // picture was saved.
    if (offscreen && !shot) {
        std::fprintf(err, "hopscape-sim: --at %d is past the run's %d steps\n", shotAt, o.steps);
        return 2;
    }
    // A missing player or animator does not fail the run; the line then shows 0.000 or "-" in its
    // place.
    GameObject* player = engine.Find("player");
    const Animator* anim = player ? player->Get<Animator>() : nullptr;
    std::fprintf(out, "demo steps=%d player.x=%.3f state=%s\n", o.steps, player ? player->position().x : 0.0f,
                 anim ? anim->CurrentStateName().c_str() : "-");
    return 0;
}

}  // namespace hop
