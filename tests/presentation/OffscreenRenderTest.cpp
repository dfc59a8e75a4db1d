#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/Camera.hpp"
#include "engine/render/OffscreenRenderer.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/render/SpriteCache.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "presentation/PresentationFixture.hpp"

namespace hop::test {
namespace {

// Flat-colour SVGs written for the test, so pixels can be predicted.
class OffscreenRenderTest : public PresentationFixture {
protected:
    static std::string Svg(const char* name, int w, int h, const char* fill) {
        const auto dir = std::filesystem::temp_directory_path() / ("hopscape-render-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "t");
        std::ofstream(dir / "t" / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\""
                                        << h << "\" viewBox=\"0 0 " << w << " " << h << "\"><rect width=\"" << w
                                        << "\" height=\"" << h << "\" fill=\"" << fill << "\"/></svg>";
        SpriteCache::SetRoot(dir.string());
        return std::string("t/") + name;
    }
    ~OffscreenRenderTest() override { SpriteCache::SetRoot(""); }
    static uint32_t Rgb(uint32_t rgba) { return rgba >> 8; }
};

TEST_F(OffscreenRenderTest, WorldSortingTintFlipAndUiLandWhereExpected) {
    const Sprite red = Sprite::Load(Svg("red.svg", 128, 64, "#ff0000"));  // 2 x 1 units
    const Sprite blue = Sprite::Load(Svg("blue.svg", 64, 64, "#0000ff"));
    const Sprite green = Sprite::Load(Svg("green.svg", 64, 64, "#00ff00"));
    OffscreenRenderer out(320, 240);  // 20 px per unit
    ASSERT_TRUE(out.ok()) << out.error();
    SpriteRenderer* hidden = nullptr;
    Load("draw", [&](Scene& s) {
        auto& cam = s.Create("cam").Add<Camera>();
        cam.background = {0, 0, 0, 1};
        GameObject& r = s.Create("red");
        r.SetPosition({-4, 0});
        r.Add<SpriteRenderer>(red, 5);
        GameObject& b = s.Create("blue");  // under red where they overlap: lower order
        b.SetPosition({-3.25f, 0});
        b.Add<SpriteRenderer>(blue, 1);
        GameObject& inv = s.Create("invisible");
        inv.SetPosition({3, 3});
        hidden = &inv.Add<SpriteRenderer>(red, 9);
        hidden->materialColor = {0, 0, 0, 0};  // the blink's "invisible"
        GameObject& tiles = s.Create("tiles");
        tiles.SetPosition({4, -3});
        auto& tm = tiles.Add<TileMapRenderer>();
        tm.SetTile(0, 0, green);
        tm.SetTile(1, 0, green);
        tm.color = {1, 1, 1, 0.5f};
        GameObject& canvas = s.Create("Canvas");
        canvas.Add<Canvas>();
        GameObject& bar = s.Create("bar", &canvas);
        bar.Add<UiRect>().Place({0, 1}, {0, 0}, {640, 100});  // top-left, 1/4 of the width at this scale
        auto& img = bar.Add<UiImage>();
        img.color = {1, 1, 0, 1};
        img.fillAmount = 0.5f;
    });
    Frames(1);
    out.Render();
    // Camera at the origin: world (x, y) -> pixel (160 + 20x, 120 - 20y).
    EXPECT_EQ(Rgb(out.PixelRGBA(160 - 95, 120)), 0xff0000u);       // red's left part
    EXPECT_EQ(Rgb(out.PixelRGBA(160 - 70, 120)), 0xff0000u);       // overlap: red's higher order on top
    EXPECT_EQ(Rgb(out.PixelRGBA(160 - 58, 120)), 0x0000ffu);       // blue past red's right edge
    EXPECT_EQ(Rgb(out.PixelRGBA(160 - 70, 135)), 0x000000u);       // below both
    EXPECT_EQ(Rgb(out.PixelRGBA(160 + 60, 120 - 60)), 0x000000u);  // invisible sprite
    const uint32_t tile = Rgb(out.PixelRGBA(160 + 90, 120 + 60));
    EXPECT_NEAR(static_cast<int>((tile >> 8) & 0xff), 128, 2);  // half-alpha green on black
    EXPECT_EQ(tile & 0xff00ffu, 0u);
    EXPECT_EQ(Rgb(out.PixelRGBA(30, 5)), 0xffff00u);   // bar, filled half
    EXPECT_EQ(Rgb(out.PixelRGBA(150, 5)), 0x000000u);  // past the fill: the bar is 213 px wide at scale 1/3
    hidden->materialColor = {1, 1, 1, 1};
    out.Render();
    EXPECT_EQ(Rgb(out.PixelRGBA(160 + 60, 120 - 60)), 0xff0000u);
}

TEST_F(OffscreenRenderTest, MissingSpriteDrawsAPlaceholderAndIsReported) {
    const Sprite missing = Sprite::Load("t/no-such-file.svg");
    ASSERT_TRUE(missing);
    EXPECT_NE(SpriteCache::Errors().back().find("no-such-file.svg"), std::string::npos);
    OffscreenRenderer out(160, 120);
    Load("missing", [&](Scene& s) {
        s.Create("cam").Add<Camera>().background = {0, 0, 0, 1};
        s.Create("x").Add<SpriteRenderer>(missing);
    });
    Frames(1);
    out.Render();
    EXPECT_NE(Rgb(out.PixelRGBA(80, 60)), 0u);  // something visible where the sprite is
}

TEST_F(OffscreenRenderTest, EachSpriteRasterisedOnceAtItsDrawnSize) {
    const Sprite blue = Sprite::Load(Svg("blue2.svg", 64, 64, "#0000ff"));
    OffscreenRenderer out(320, 240);
    UiText* label = nullptr;
    Load("many", [&](Scene& s) {
        s.Create("cam").Add<Camera>();
        for (int i = 0; i < 50; ++i) s.Create("b").Add<SpriteRenderer>(blue);
        GameObject& canvas = s.Create("Canvas");
        canvas.Add<Canvas>();
        GameObject& t = s.Create("label", &canvas);
        t.Add<UiRect>().Place({0.5f, 0.5f}, {0, 0}, {300, 80});
        label = &t.Add<UiText>("0123456789", 40.0f);
    });
    Frames(1);
    out.Render();
    const size_t rasters = out.scene().atlas().RasterCount();
    EXPECT_EQ(rasters, 1u);
    for (int i = 0; i < 5; ++i) {
        char buf[8];
        label->SetText(buf, static_cast<size_t>(std::snprintf(buf, sizeof buf, "%d", 9876 - i)));
        out.Render();
    }
    EXPECT_EQ(out.scene().atlas().RasterCount(), rasters);
    EXPECT_EQ(out.scene().quads(), 50 + 4);  // every sprite and the four glyphs of "9872"
}

// An animation resizes a screen image every frame: a large image keeps its
// first size and one page for the size it is at now, a small one keeps every
// size (a pulse comes back to the same few, rasterised once each). Either
// way each frame shows the image at exactly its drawn size.
TEST_F(OffscreenRenderTest, ResizedImageKeepsFewRastersAndDrawsEachSize) {
    const Sprite green = Sprite::Load(Svg("wide.svg", 400, 100, "#00ff00"));
    struct Case {
        Vec2 size;  // reference units; the screen shows half of that
        bool large;
    };
    for (const Case c : {Case{{800, 200}, true}, Case{{160, 40}, false}}) {
        SCOPED_TRACE(c.large ? "large" : "small");
        Screen::SetSize(640, 360);  // laid out for the renderer's size from the first frame
        OffscreenRenderer out(640, 360);
        GameObject* image = nullptr;
        Load("resized", [&](Scene& s) {
            s.Create("cam").Add<Camera>().background = {0, 0, 0, 1};
            GameObject& canvas = s.Create("Canvas");
            canvas.Add<Canvas>();
            image = &s.Create("banner", &canvas);
            image->Add<UiRect>().Place({0.5f, 0.5f}, {0, 0}, c.size);
            image->Add<UiImage>(green);
        });
        auto drawAt = [&](float k) {
            image->SetLocalScale({k, k});
            Frames(1);
            out.Render();
            // Just inside and outside the centred image's corners at this
            // size (its edge pixels may be partly covered).
            const int w = static_cast<int>(std::lround(c.size.x * 0.5f * k));
            const int h = static_cast<int>(std::lround(c.size.y * 0.5f * k));
            const int x0 = 320 - w / 2, y0 = 180 - h / 2;
            EXPECT_EQ(Rgb(out.PixelRGBA(x0 + 1, y0 + 1)), 0x00ff00u) << k;
            EXPECT_EQ(Rgb(out.PixelRGBA(x0 + w - 2, y0 + h - 2)), 0x00ff00u) << k;
            EXPECT_EQ(Rgb(out.PixelRGBA(x0 - 2, y0 + 1)), 0u) << k;
            EXPECT_EQ(Rgb(out.PixelRGBA(x0 + w + 1, y0 + h - 2)), 0u) << k;
        };
        drawAt(1.0f);
        const size_t firstBytes = out.scene().atlas().PageBytes();
        size_t rasters = 0, bytes = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i <= 20; ++i) drawAt(0.75f + 0.0125f * static_cast<float>(i));
            if (pass == 0) {
                rasters = out.scene().atlas().RasterCount();
                bytes = out.scene().atlas().PageBytes();
            }
        }
        const size_t oneRaster =
            static_cast<size_t>(c.size.x * 0.5f + 1) * static_cast<size_t>(c.size.y * 0.5f + 1) * 4;
        if (c.large) {
            EXPECT_LE(out.scene().atlas().PageBytes(), firstBytes + oneRaster);
        } else {  // the second pass rasterised nothing
            EXPECT_EQ(out.scene().atlas().RasterCount(), rasters);
            EXPECT_EQ(out.scene().atlas().PageBytes(), bytes);
        }
        rasters = out.scene().atlas().RasterCount();
        drawAt(1.0f);  // the first size was kept
        EXPECT_EQ(out.scene().atlas().RasterCount(), rasters);
    }
}

// A first frame lists what it lacks, has it rasterised on several threads,
// and then draws exactly what a frame rasterising as it goes draws.
TEST_F(OffscreenRenderTest, AListedFrameRasterisedAheadDrawsTheSamePixels) {
    const Sprite red = Sprite::Load(Svg("ahead-red.svg", 128, 64, "#ff0000"));
    const Sprite blue = Sprite::Load(Svg("ahead-blue.svg", 64, 64, "#0000ff"));
    Load("ahead", [&](Scene& s) {
        s.Create("cam").Add<Camera>().background = {0, 0, 0, 1};
        for (int i = 0; i < 6; ++i) {
            GameObject& o = s.Create("sprite");
            o.SetPosition({-6.0f + 2.5f * static_cast<float>(i), (i % 2) ? 1.0f : -1.5f});
            o.Add<SpriteRenderer>(i % 2 ? red : blue, i);
        }
        GameObject& canvas = s.Create("Canvas");
        canvas.Add<Canvas>();
        GameObject& banner = s.Create("banner", &canvas);
        banner.Add<UiRect>().Place({0.5f, 1}, {0, -20}, {400, 100});
        banner.Add<UiImage>(red);
    });
    Frames(1);
    OffscreenRenderer asItGoes(320, 240), ahead(320, 240);
    asItGoes.Render();
    ahead.scene().atlas().StartListing();
    ahead.Render();
    EXPECT_EQ(ahead.scene().atlas().RasterCount(), 0u);  // listed only
    ahead.scene().atlas().Prepare();
    ahead.Render();
    EXPECT_EQ(ahead.scene().atlas().RasterCount(), asItGoes.scene().atlas().RasterCount());
    int differ = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) differ += asItGoes.PixelRGBA(x, y) != ahead.PixelRGBA(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(Rgb(ahead.PixelRGBA(160, 12)), 0xff0000u);  // the banner is there
}

TEST_F(OffscreenRenderTest, SavesAPng) {
    OffscreenRenderer out(64, 48);
    Load("png", [](Scene& s) { s.Create("cam").Add<Camera>(); });
    out.Render();
    const auto path = std::filesystem::temp_directory_path() / ("hopscape-shot-" + std::to_string(getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(out.SavePng(path.string(), &error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 50u);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace hop::test
