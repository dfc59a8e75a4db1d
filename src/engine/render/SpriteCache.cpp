/*
 * Reads SVG files into one process-wide list and hands out their index as a Sprite. A path is read
 * from disk once; later loads find its id in byPath_. A file that is missing or has no usable size
 * still gets an entry, with ok false and its error recorded, and Info() gives that entry by id to
 * readers such as the atlas.
 */
#include "engine/render/SpriteCache.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/platform/DataFolder.hpp"

namespace hop {
namespace {

// Reads a numeric attribute of the root <svg> element ("64", "64px").
bool SvgAttribute(const std::string& svg, const char* name, float& out) {
    const size_t tag = svg.find("<svg");
    if (tag == std::string::npos) return false;
    const size_t end = svg.find('>', tag);
    const std::string head = svg.substr(tag, end == std::string::npos ? std::string::npos : end - tag);
    // The leading space keeps longer names with the same ending from matching: a search for width
    // does not stop at stroke-width.
    const std::string key = std::string(" ") + name + "=";
    size_t at = head.find(key);
    if (at == std::string::npos) {
        at = head.find(std::string("\n") + name + "=");
        if (at == std::string::npos) return false;
    }
    at += key.size();
    if (at >= head.size() || (head[at] != '"' && head[at] != '\'')) return false;
    const char* begin = head.c_str() + at + 1;
    char* stop = nullptr;
    // strtof stops at the first character that is not part of the number, so "64px" gives 64. Text
    // without a number leaves stop at begin and is refused.
    out = std::strtof(begin, &stop);
    return stop != begin && out > 0.0f;
}

}  // namespace

SpriteCache& SpriteCache::Instance() {
    static SpriteCache cache;
    return cache;
}

// Applies to later loads; paths already in byPath_ keep what was read before.
void SpriteCache::SetRoot(std::string root) { Instance().root_ = std::move(root); }

Sprite Sprite::Load(std::string_view assetPath) { return SpriteCache::Load(assetPath); }

Sprite SpriteCache::Load(std::string_view assetPath) {
    SpriteCache& c = Instance();
    std::string key(assetPath);
    if (auto it = c.byPath_.find(key); it != c.byPath_.end()) return Sprite{it->second};

    SpriteInfo info;
    info.path = key;
    const std::string root = c.root_.empty() ? DataFolder::AssetDir() + "/assets" : c.root_;
    const std::string file = root + "/" + key;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        info.error = "sprite file not found: " + file;
    } else {
        std::ostringstream ss;
        ss << in.rdbuf();
        info.svg = ss.str();
        float w = 0, h = 0;
        if (!SvgAttribute(info.svg, "width", w) || !SvgAttribute(info.svg, "height", h))
            info.error = "not an SVG with a width and a height: " + file;
        else {
            info.size = {w, h};
            info.ok = true;
        }
    }
    if (!info.ok) {
        std::fprintf(stderr, "hopscape: %s\n", info.error.c_str());
        c.errors_.push_back(info.error);
    }
    // The id is the index this entry is about to get, so it must be taken before push_back.
    const int id = static_cast<int>(c.sprites_.size());
    c.sprites_.push_back(std::move(info));
    c.byPath_.emplace(std::move(key), id);
    return Sprite{id};
}

const SpriteInfo* SpriteCache::Info(Sprite sprite) {
    SpriteCache& c = Instance();
    if (sprite.id < 0 || sprite.id >= static_cast<int>(c.sprites_.size())) return nullptr;
    return &c.sprites_[sprite.id];
}

Vec2 SpriteCache::WorldSize(Sprite sprite) {
    const SpriteInfo* info = Info(sprite);
    if (!info) return {0, 0};
    return info->size / PixelsPerUnit;
}

const std::vector<std::string>& SpriteCache::Errors() { return Instance().errors_; }

}  // namespace hop
