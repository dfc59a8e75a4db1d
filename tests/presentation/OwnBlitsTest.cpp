// The software renderer's frames drawn by our own blitter, mostly redrawing
// only what changed, give exactly the pixels SDL's blitters give drawing
// each frame whole: real levels played from their solutions, drawn both ways
// into ARGB and window-format (XRGB) surfaces, compared pixel by pixel, with
// the HUD, tinted, faded and mirrored art, particles and dimmed overlays.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/GameServices.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/LocalAdService.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SoftBlitter.hpp"
#include "game/GameContext.hpp"
#include "levels/LevelLoader.hpp"
#include "sim/InputScript.hpp"
#include "sim/LevelRunner.hpp"

namespace hop::test {
namespace {

constexpr uint32_t Xrgb = 0x16161804;  // SDL_PIXELFORMAT_RGB888, as X11 windows are
constexpr uint32_t Argb = 0x16362004;  // SDL_PIXELFORMAT_ARGB8888

struct Case {
    int level;
    bool tutorial;  // level 1's first visit: the tutorial over a dimmed view
    uint32_t format;
    bool narrow = false;  // four pixels at a time, not eight
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "level " << c.level << (c.tutorial ? " tutorial" : "") << (c.format == Xrgb ? " XRGB" : " ARGB")
        << (c.narrow ? " narrow" : "");
}

class OwnBlitsTest : public ::testing::TestWithParam<Case> {};

TEST_P(OwnBlitsTest, FramesMatchSdlsBlittersPixelForPixel) {
    const Case c = GetParam();
    SoftBlitter::UseWide(!c.narrow);
    std::string error;
    const std::string path = LevelLoader::LevelPath(c.level);
    auto script =
        InputScript::Load(DataFolder::AssetDir() + "/solutions/Level" + std::to_string(c.level) + ".txt", error);
    ASSERT_TRUE(script) << error;
    Time::ResetForTests();
    Random::SetSeed(LevelRunner::Seed);
    auto store = SettingsStore::Open(":memory:");
    std::optional<GameContext> context(std::in_place, store.get());
    Settings::SetInt("FirstLevelTutorial", c.tutorial ? 0 : 1);
    LocalAdService ads;
    AdService::Use(&ads);
    {
        Engine engine;
        GameServices services(engine, GameServices::Mode::Headless);
        context->RegisterScenes(engine);
        const std::string scene = "Level" + std::to_string(c.level);
        engine.RegisterScene(scene, context->LevelScene(path, c.level));
        ASSERT_TRUE(engine.LoadSceneNow(scene, &error)) << error;
        // 854 x 480 keeps the test quick and puts art at sizes other than
        // the benchmark's.
        OffscreenRenderer own(854, 480, c.format), sdl(854, 480, c.format);
        ASSERT_TRUE(own.ok() && sdl.ok());
        sdl.scene().UseOwnBlits(false);
        // Our renderer draws every frame, mostly only what changed since the
        // last; every fifteenth is compared with SDL's drawn whole.
        size_t next = 0;
        int compared = 0;
        long partial = 0;
        for (long frame = 0; frame <= 600; ++frame) {
            own.Render();
            if (own.scene().redrawnPixels() < 854L * 480) ++partial;
            if (frame % 15 == 0) {
                sdl.Render();
                int differ = 0, firstX = -1, firstY = -1;
                for (int y = 0; y < 480; ++y)
                    for (int x = 0; x < 854; ++x) {
                        uint32_t a = own.PixelRGBA(x, y), b = sdl.PixelRGBA(x, y);
                        if (c.format == Xrgb) a |= 0xFF, b |= 0xFF;  // no alpha to compare
                        if (a != b && differ++ == 0) firstX = x, firstY = y;
                    }
                EXPECT_EQ(differ, 0) << "frame " << frame << ": first at " << firstX << "," << firstY;
                ++compared;
            }
            script->ApplyDue(next, static_cast<long>(Time::StepIndex()));
            engine.RunFrame(1.0 / 60.0);
        }
        EXPECT_EQ(compared, 41);
        EXPECT_GT(partial, 0) << "no frame drew only what changed";
    }
    AdService::Use(nullptr);
    SoftBlitter::UseWide(true);
}

INSTANTIATE_TEST_SUITE_P(Levels, OwnBlitsTest,
                         ::testing::Values(Case{1, true, Argb}, Case{1, false, Xrgb}, Case{20, false, Argb},
                                           Case{43, false, Xrgb}, Case{65, false, Argb}, Case{72, false, Xrgb},
                                           Case{88, false, Argb}, Case{43, false, Argb, true}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) +
                                    (info.param.tutorial ? "Tutorial" : "") +
                                    (info.param.format == Xrgb ? "Xrgb" : "Argb") + (info.param.narrow ? "Narrow" : "");
                         });

}  // namespace
}  // namespace hop::test
