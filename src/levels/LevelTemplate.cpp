/*
 * Creates what a level has before its map content: the shared components, the on-screen controls,
 * the player, the camera and the background. The order follows the references: buttons and
 * counters exist before the player that is wired to them, and the player exists before the shop
 * and the camera that point at it. The camera's limits depend on the finish, which is placed
 * later, so they are left to a finisher.
 */
#include "levels/LevelTemplate.hpp"

#include <array>

#include "boosts/BoostButtons.hpp"
#include "boosts/ShootHud.hpp"
#include "boosts/BoostsController.hpp"
#include "core/GameConfiguration.hpp"
#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SoundManager.hpp"
#include "core/ThemeController.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraConfiner.hpp"
#include "engine/render/ParallaxLayer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "levels/LevelContext.hpp"
#include "levels/ReplayRecorder.hpp"
#include "pickups/GemHud.hpp"
#include "player/PlayerPrefab.hpp"
#include "world/ObjectsController.hpp"

namespace hop {
namespace {
// An on-screen button in reference-canvas units, bound to a key name.
UiButton& MakeButton(Scene& scene, GameObject& parent, const char* name, const char* sprite, Vec2 anchor, Vec2 position,
                     float size) {
    // `name` serves twice, as the name of the scene object and as the key the button is bound to.
    GameObject& o = scene.Create(name, &parent);
    o.Add<UiRect>().Place(anchor, position, {size, size});
    o.Add<UiImage>(Sprite::Load(sprite));
    return o.Add<UiButton>(name);
}
}  // namespace

bool LevelTemplate::Build(LevelContext& level, std::string&) {
    Scene& scene = level.scene();
    GameObject& root = scene.Create("Level");
    level.levelRoot = &root;
    // Its Player stays empty until the player is created below. StoneFalling copies that reference
    // once, in OnSetup, so it has to be filled before any stone is set up.
    auto& registry = root.Add<GameObjects>();
    // The progress store: the first scene's object survives, later ones
    // destroy themselves.
    scene.Create("PlayerInfo").Add<PlayerInfo>();
    SoundManager::CreateAudio(scene.Create("Audio"));
    root.Add<ObjectsController>();

    // The screen's controls: left and right bottom left, jump bottom right.
    GameObject& screen = scene.Create("GameScreen");
    screen.Add<Canvas>();
    screen.Add<UiRect>().Place({0, 0}, {0, 0}, {1280, 720});
    // Written after Place, so these anchors and this size are the ones that stay.
    auto& rect = *screen.Get<UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    // Left and right are 130 wide and placed 160 apart, which leaves a gap of 30. Jump is anchored
    // to the right edge, hence its negative x.
    UiButton& left = MakeButton(scene, screen, "left", "sprites/ui/button_left.svg", {0, 0}, {40, 40}, 130);
    UiButton& right = MakeButton(scene, screen, "right", "sprites/ui/button_right.svg", {0, 0}, {200, 40}, 130);
    UiButton& jump = MakeButton(scene, screen, "jump", "sprites/ui/button_jump.svg", {1, 0}, {-40, 40}, 150);
    const BoostButtons::Hud hud = BoostButtons::Build(scene, screen);
    // Until the game screen owns them: the shoot button and the two counters.
    const ShootHud::Hud shootHud = ShootHud::Build(scene, screen);
    UiText& gemCounter = GemHud::Build(scene, screen);
    auto& configuration = root.Add<GameConfiguration>();
    configuration.CanvasScaler = screen.Get<Canvas>();
    configuration.playMenuMusic = false;

    auto& recorder = root.Add<ReplayRecorder>();
    for (UiButton* b : {&left, &right, &jump}) recorder.Watch(*b, true);
    // An entry without a button is skipped. The shoot button is dereferenced untested, so
    // ShootHud::Build has to supply it.
    for (const Ref<UiButton>& b : hud.buttons)
        if (b) recorder.Watch(*b, false);
    recorder.Watch(*shootHud.shoot, false);

    // Starts at the origin, because no map object, PlayerStart included, has been placed yet.
    GameObject& player = PlayerPrefab::Create(scene, {0, 0}, &left, &right, &jump);
    registry.Player = Ref<GameObject>(&player);
    BoostButtons::Wire(player, hud);
    ShootHud::Wire(player, shootHud);
    GemHud::Wire(player, gemCounter);
    scene.Create("Shop", &screen).Add<BoostsController>().Player = Ref<GameObject>(&player);
    level.player = Ref<GameObject>(&player);

    // The camera follows the player inside the zone: the whole level's band.
    GameObject& zone = scene.Create(GameObjects::CameraPolygonName);
    auto& confiner = zone.Add<CameraConfiner>();
    GameObject& cameraRig = scene.Create("Camera");
    auto& camera = cameraRig.Add<Camera>();
    camera.target = Ref<GameObject>(&player);
    camera.confiner = Ref<CameraConfiner>(&confiner);
    GemHud::AddMagnet(scene, cameraRig);
    // Waits until all objects are placed, when finishX is final. The confiner belongs to the scene
    // and must still exist then; the context comes in as an argument. Without a finish the margin
    // cancels out and the right edge is 270.
    level.finishers.push_back([&confiner](LevelContext& l) {
        const float right = (l.hasFinish ? l.finishX : 270.0f - FinishMargin) + FinishMargin;
        confiner.SetPolygonPoints({Vec2{LevelLeft, -BandHalfHeight}, Vec2{LevelLeft, BandHalfHeight},
                                   Vec2{right, BandHalfHeight}, Vec2{right, -BandHalfHeight}});
    });

    GameObject& background = scene.Create("Background");
    auto& themes = background.Add<ThemeController>();
    // Theme values serve as indexes, so they must run from 0 to ThemeCount - 1 and the array must
    // hold that many sprites.
    for (int t = 0; t < ThemeCount; ++t)
        themes.ThemeBackgorunds[static_cast<size_t>(t)] = Sprite::Load(ThemeController::BackgroundAsset(static_cast<Theme>(t)));
    // The layer starts with an empty sprite; ThemeController gets the pointer to it along with the
    // loaded backgrounds.
    themes.ThemeImage = &background.Add<ParallaxLayer>(Sprite{}, 0.0f);
    return true;
}

}  // namespace hop
