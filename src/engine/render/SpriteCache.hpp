#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace hop {

// What the engine knows about a sprite without drawing it: the SVG text and
// its size. Sizes are SVG px: 64 per world unit for world art, reference
// canvas px for UI art.
struct SpriteInfo {
    std::string path;   // asset path as asked for
    std::string svg;    // file contents, rasterised on demand
    Vec2 size{64, 64};  // SVG px
    bool ok = false;    // false: missing or broken, drawn as a placeholder
    std::string error;
};

// Process-wide table of loaded sprites, shared by every engine instance so
// tests and scene reloads reuse the same ids.
class SpriteCache {
public:
    static constexpr float PixelsPerUnit = 64.0f;  // SVG px per world unit

    static Sprite Load(std::string_view assetPath);
    static const SpriteInfo* Info(Sprite sprite);
    static Vec2 WorldSize(Sprite sprite);  // in world units
    // Every load error seen so far, one line each naming the file.
    static const std::vector<std::string>& Errors();
    // Read the files from another folder (tests); default DataFolder::AssetDir().
    static void SetRoot(std::string root);

private:
    static SpriteCache& Instance();
    std::string root_;
    std::unordered_map<std::string, int> byPath_;
    std::vector<SpriteInfo> sprites_;
    std::vector<std::string> errors_;
};

}  // namespace hop
