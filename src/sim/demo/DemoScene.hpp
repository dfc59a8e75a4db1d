#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace hop {

class Scene;

// A small test scene for the presentation layer: a runner that moves with
// the left / right / jump buttons (keyboard, gamepad or touch), a tile
// ground, clouds, a parallax background and a counter that updates. The
// game window shows it until the menus exist; headless runs screenshot it.
class DemoScene {
public:
    static constexpr const char* Name = "Demo";
    // `extraSprites` adds that many gems (the drawing benchmark's load).
    static bool Build(Scene& scene, std::string& error, int extraSprites = 0);

    // hopscape-sim demo: runs `steps` frames of one physics step each with
    // `hold` buttons held, saving a screenshot after frame `shotAt`.
    struct RunOptions {
        int steps = 120;
        std::string screenshot;
        int shotAt = -1;
        std::vector<std::string> hold;
        int width = 1280, height = 720;
    };
    static int RunHeadless(const RunOptions& options, FILE* out, FILE* err);
};

}  // namespace hop
