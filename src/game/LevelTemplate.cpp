#include "game/LevelTemplate.hpp"

#include <array>
#include <vector>

#include "areas/CameraPolygonController.hpp"
#include "areas/SpecialThemeController.hpp"
#include "blocks/BlockArt.hpp"
#include "blocks/BlocksController.hpp"
#include "blocks/CloudLayer.hpp"
#include "boosts/BoostsController.hpp"
#include "boosts/ShootHud.hpp"
#include "core/GameConfiguration.hpp"
#include "core/GameObjects.hpp"
#include "core/PlayerInfo.hpp"
#include "core/SoundManager.hpp"
#include "core/ThemeController.hpp"
#include "engine/Scene.hpp"
#include "engine/physics/PolygonCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraConfiner.hpp"
#include "engine/render/ParallaxLayer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "flow/LevelEndPanels.hpp"
#include "flow/PausePanel.hpp"
#include "game/PlayerAssembly.hpp"
#include "game/ReplayRecorder.hpp"
#include "levels/LevelContext.hpp"
#include "pickups/GemHud.hpp"
#include "ui/BoostButtons.hpp"
#include "ui/GameScreen.hpp"
#include "ui/GameShopPanel.hpp"
#include "ui/ShopControllerGame.hpp"
#include "world/ObjectsController.hpp"

namespace hop {
bool LevelTemplate::Build(LevelContext& level, std::string&) {
    Scene& scene = level.scene();
    GameObject& root = scene.Create("Level");
    level.levelRoot = &root;
    auto& registry = root.Add<GameObjects>();
    // The progress store: the first scene's object survives, later ones
    // destroy themselves.
    scene.Create("PlayerInfo").Add<PlayerInfo>();
    SoundManager::CreateAudio(scene.Create("Audio"));
    root.Add<ObjectsController>();

    // The game screen: controls, counters, bars, the banner and the tutorial.
    const GameScreen::Elements ui = GameScreen::Build(scene);
    GameObject& screen = *ui.root;
    UiButton& left = *ui.left;
    UiButton& right = *ui.right;
    UiButton& jump = *ui.jump;
    const BoostButtons::Hud hud = ui.boosts;
    const ShootHud::Hud shootHud{ui.shoot, ui.ananasLeft};
    UiText& gemCounter = *ui.gemCounter;
    auto& configuration = root.Add<GameConfiguration>();
    configuration.CanvasScaler = screen.Get<Canvas>();
    configuration.playMenuMusic = false;

    auto& recorder = root.Add<ReplayRecorder>();

    GameObject& player = PlayerAssembly::Create(scene, {0, 0}, &left, &right, &jump);
    registry.Player = Ref<GameObject>(&player);
    BoostButtons::Wire(player, hud);
    ShootHud::Wire(player, shootHud);
    GemHud::Wire(player, gemCounter);
    // Hides the down button on its set-up, until the player stands at a way down.
    screen.Add<SpecialThemeController>().DownButton = Ref<UiButton>(ui.down);
    GameObject& shopObject = scene.Create("Shop", &screen);
    shopObject.Add<BoostsController>().Player = Ref<GameObject>(&player);
    auto& shop = shopObject.Add<ShopControllerGame>();
    level.player = Ref<GameObject>(&player);
    GameScreen::Wire(player, ui);
    LevelEndPanels::Build(scene, screen, player);
    PausePanel::Build(scene, screen, player, ui.pause, ui.fadePanel);
    // After the pause panel, so the shop opened from it is drawn on top.
    GameShopPanel::Build(scene, screen, shop);
    // Every button is in place now: the replay hears them all.
    recorder.WatchAll(scene);

    // The camera follows the player inside the zone, a large trigger that
    // collides with nothing; the start marker sets it to the level's band.
    GameObject& zone = scene.Create(GameObjects::CameraPolygonName);
    auto& confiner = zone.Add<CameraConfiner>();
    auto& zoneShape = zone.Add<PolygonCollider>(std::vector<Vec2>{{LevelLeft, -BandHalfHeight},
                                                                  {LevelLeft, BandHalfHeight},
                                                                  {270.0f, BandHalfHeight},
                                                                  {270.0f, -BandHalfHeight}});
    zoneShape.SetTrigger(true);
    GameObject& cameraRig = scene.Create("Camera");
    auto& camera = cameraRig.Add<Camera>();
    camera.target = Ref<GameObject>(&player);
    camera.lookAhead = 2.5f;
    camera.confiner = Ref<CameraConfiner>(&confiner);
    auto& zoneController = cameraRig.Add<CameraPolygonController>();
    zoneController.confiner = Ref<CameraConfiner>(&confiner);
    zoneController.polygonCollider = Ref<PolygonCollider>(&zoneShape);
    GemHud::AddMagnet(scene, cameraRig);

    GameObject& background = scene.Create("Background");
    auto& themes = background.Add<ThemeController>();
    for (int t = 0; t < ThemeCount; ++t) {
        const auto theme = static_cast<Theme>(t);
        themes.ThemeBackgorunds[static_cast<size_t>(t)] = Sprite::Load(ThemeController::BackgroundAsset(theme));
        for (int b = 0; b < ThemeController::BandCount; ++b)
            themes.ThemeBands[static_cast<size_t>(b)][static_cast<size_t>(t)] =
                Sprite::Load(ThemeController::BandAsset(theme, static_cast<ThemeController::Band>(b)));
    }
    themes.ThemeImage = &background.Add<ParallaxLayer>(Sprite{}, 0.0f);
    // Two bands of scenery slide past slower than the level: depth, and the
    // sense of speed a fixed picture cannot give. Each stands on the view's
    // bottom edge: an opaque base, copied, under a strip of silhouettes, the
    // only part blended. Shares of the view's height: the far band is half
    // of it (its strip 113 of 220 art px), the near one 0.36 (93 of 170).
    struct BandPlace {
        float factor, height, bottom;
    };
    constexpr BandPlace Places[ThemeController::BandCount] = {
        {0.12f, 0.243f, 0.0f}, {0.12f, 0.257f, 0.243f}, {0.3f, 0.163f, 0.0f}, {0.3f, 0.197f, 0.163f}};
    for (int b = 0; b < ThemeController::BandCount; ++b) {
        auto& band = background.Add<ParallaxLayer>(Sprite{}, Places[b].factor, 1 + b);
        band.heightShare = Places[b].height;
        band.bottomShare = Places[b].bottom;
        themes.BandLayers[static_cast<size_t>(b)] = &band;
    }
    root.Add<BlocksController>().LoadSprites();
    CloudLayer::Create(scene, BlockArt::ThemeFolder(level));
    return true;
}

}  // namespace hop
