// hopscape-contactsheet: rasterises every SVG under a folder with SDL2_image
// (the same nanosvg rasteriser the game uses) and lays them out on one PNG,
// one labelled group of rows per folder, so the art can be reviewed at once.
//
// Usage: hopscape-contactsheet SVG_DIR OUT.png [--cell PX]
// Exit status 1 if the folder is missing or any SVG fails to load; the sheet
// of the SVGs that did load is still written.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A 5x7 bitmap font for labels: SDL_ttf and a font file would be a heavy
// dependency for a review tool. Each glyph is 7 rows, 5 bits per row (MSB left).
struct Glyph {
    char c;
    std::array<std::uint8_t, 7> rows;
};

constexpr Glyph kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
};

constexpr int kGlyphW = 6;  // 5 columns plus one of spacing
// Seven pixel rows plus one of spacing, so two caption lines stacked by this height do not touch.
constexpr int kGlyphH = 8;

// Scans the table from the start, so the order of its entries does not matter. Lower-case letters
// are folded first because the table holds capitals only. The result points into the static table
// and must not be freed.
const Glyph* findGlyph(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kFont)
        if (g.c == c) return &g;
    return nullptr;  // unknown characters print as a gap
}

// Draws one line with its top left corner at x, y. maxWidth is the x coordinate on the surface
// where text must end, not a length counted from x. A label that is too long is cut between
// characters.
void drawText(SDL_Surface* dst, int x, int y, const std::string& text, int scale, Uint32 colour, int maxWidth) {
    for (char c : text) {
        if ((x + kGlyphW * scale) > maxWidth) break;
        if (const Glyph* g = findGlyph(c)) {
            // Bit 0x10 is the leftmost of the five columns, so shifting it right by col walks a
            // row from left to right. Every lit bit becomes a square of scale by scale pixels.
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[row] & (0x10 >> col)) {
                        SDL_Rect px{x + col * scale, y + row * scale, scale, scale};
                        SDL_FillRect(dst, &px, colour);
                    }
        }
        // The advance sits outside the glyph test, so a character without a glyph still takes up
        // its width.
        x += kGlyphW * scale;
    }
}

// Paints the backdrop that shows through the transparent parts of a sprite. Squares are counted
// from the corner of the area, so the pattern starts the same in every cell, and those at the
// right and bottom edges are trimmed: an area 20 wide with squares of 8 gets columns of 8, 8 and
// 4.
void fillChecker(SDL_Surface* dst, const SDL_Rect& area, int square) {
    const Uint32 light = SDL_MapRGB(dst->format, 0xB4, 0xB4, 0xB4);
    const Uint32 dark = SDL_MapRGB(dst->format, 0x96, 0x96, 0x96);
    for (int y = area.y; y < area.y + area.h; y += square)
        for (int x = area.x; x < area.x + area.w; x += square) {
            SDL_Rect r{x, y, std::min(square, area.x + area.w - x), std::min(square, area.y + area.h - y)};
            const bool odd = (((x - area.x) / square) + ((y - area.y) / square)) % 2;
            SDL_FillRect(dst, &r, odd ? dark : light);
        }
}

// A plain record without a destructor: copies share the same surface, which main frees once at the
// end through the groups map.
struct Sprite {
    fs::path rel;
    SDL_Surface* surface = nullptr;  // RGBA32, already scaled to fit a cell
    // Size before any scaling, printed in the caption.
    int naturalW = 0;
    int naturalH = 0;
};

// Loads once at natural size, then again at the cell size if it is too big,
// so large art is rasterised sharply instead of being shrunk as pixels.
SDL_Surface* loadFitted(const fs::path& file, int cell, int& naturalW, int& naturalH) {
    // This first load finds the natural size. If it fails, naturalW and naturalH keep the caller's
    // values. A surface that is returned belongs to the caller.
    SDL_Surface* natural = IMG_Load(file.string().c_str());
    if (!natural) return nullptr;
    naturalW = natural->w;
    naturalH = natural->h;
    if (natural->w <= cell && natural->h <= cell) {
        // Converted even when it already fits, because hasVisiblePixels reads four bytes per pixel
        // with alpha last. The source is freed whether or not the conversion works, and a failed
        // conversion comes back as null.
        SDL_Surface* out = SDL_ConvertSurfaceFormat(natural, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(natural);
        return out;
    }
    SDL_FreeSurface(natural);
    // The smaller ratio makes both sides fit and keeps the proportions: with a cell of 128, art of
    // 256x100 gets a scale of 0.5 and becomes 128x50. The lower bound of 1 matters for thin art:
    // 512x2 scales to a height of 0.5, which truncates to 0.
    const double scale = std::min(static_cast<double>(cell) / naturalW, static_cast<double>(cell) / naturalH);
    const int w = std::max(1, static_cast<int>(naturalW * scale));
    const int h = std::max(1, static_cast<int>(naturalH * scale));
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    // This call leaves the stream open, so it is closed here before the result is checked, on
    // success and failure alike.
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!sized) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(sized);
    return out;
}

// nanosvg accepts truncated or unknown markup and simply draws nothing, so an
// image without a single visible pixel counts as a failed load.
bool hasVisiblePixels(SDL_Surface* s) {
    // SDL requires the lock around direct pixel access for some surfaces, so the loops leave by
    // flag and break rather than return, and the unlock is always reached.
    SDL_LockSurface(s);
    bool any = false;
    for (int y = 0; y < s->h && !any; ++y) {
        // Rows are pitch bytes apart, which can be more than four times the width because of
        // padding.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 0) {  // RGBA32 keeps alpha in the fourth byte
                any = true;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return any;
}

}  // namespace

// Runs in stages: check arguments, collect and sort files, load them into groups, measure the
// sheet, draw, save, free. Bad arguments, an unreadable folder or failed start-up end the run at
// once, while an SVG that does not load just sets failed and is left out.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s SVG_DIR OUT.png [--cell PX]\n", argv[0]);
        return 1;
    }
    const fs::path root = argv[1];
    const fs::path outFile = argv[2];
    int cell = 128;
    if (argc == 5) {
        // The size is assigned inside the test, after the option name has matched. atoi yields 0
        // for text that is not a number, so such input is refused by the same lower limit.
        if (std::string(argv[3]) != "--cell" || (cell = std::atoi(argv[4])) < 16) {
            std::fprintf(stderr, "%s: --cell needs a size of at least 16 px\n", argv[0]);
            return 1;
        }
    }

    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        std::fprintf(stderr, "%s: no such folder: %s\n", argv[0], root.string().c_str());
        return 1;
    }

    std::vector<fs::path> files;
    // The error_code forms report a failed directory read through ec instead of throwing. The loop
    // stops on an error as well as at the end, so ec has to be tested afterwards to tell a partial
    // list from a full one.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    }
    if (ec) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", argv[0], root.string().c_str(), ec.message().c_str());
        return 1;
    }
    // Directory iteration has no specified order. Sorting makes the sheet repeatable and also
    // fixes the order of sprites within a folder, since they are appended in this sequence.
    std::sort(files.begin(), files.end());

    // No subsystem is requested: the work is done on surfaces in memory, without a window or
    // renderer.
    if (SDL_Init(0) != 0 || IMG_Init(0) < 0) {
        std::fprintf(stderr, "%s: SDL start-up failed: %s\n", argv[0], SDL_GetError());
        return 1;
    }

    bool failed = false;
    std::map<std::string, std::vector<Sprite>> groups;  // folder -> sprites, sorted by folder
    for (const fs::path& file : files) {
        Sprite s;
        // The path below the root supplies both the group name and the caption.
        s.rel = fs::relative(file, root);
        s.surface = loadFitted(file, cell, s.naturalW, s.naturalH);
        if (!s.surface) {
            std::fprintf(stderr, "%s: failed to load %s: %s\n", argv[0], file.string().c_str(), IMG_GetError());
            failed = true;
            continue;
        }
        if (!hasVisiblePixels(s.surface)) {
            std::fprintf(stderr, "%s: %s draws nothing (broken or unsupported SVG)\n", argv[0], file.string().c_str());
            // This sprite does not enter groups, so the clean-up at the end would not reach its
            // surface.
            SDL_FreeSurface(s.surface);
            failed = true;
            continue;
        }
        // Files directly in the root have an empty parent path and are grouped under a dot, which
        // the font can draw.
        std::string folder = s.rel.parent_path().generic_string();
        groups[folder.empty() ? "." : folder].push_back(s);
    }

    // Layout: a header strip per folder, then rows of cells with a caption.
    constexpr int kColumns = 10;
    constexpr int kPad = 8;
    constexpr int kHeader = 24;
    constexpr int kCaption = 2 * kGlyphH + 4;  // file name and natural size
    // With the default cell of 128 a slot is 144 wide and 128 + 20 + 16 = 164 high, and the sheet
    // is 1440 wide.
    const int cellW = cell + 2 * kPad;
    const int cellH = cell + kCaption + 2 * kPad;
    const int sheetW = kColumns * cellW;
    int sheetH = kPad;
    // Adding kColumns - 1 before dividing rounds the row count up: 23 sprites give 32 / 10 = 3
    // rows. The drawing loop advances y by the same sums, so a change to one must be made to the
    // other.
    for (const auto& [folder, sprites] : groups)
        sheetH += kHeader + static_cast<int>((sprites.size() + kColumns - 1) / kColumns) * cellH;
    // Without any sprites the height would be just the padding. The minimum still gives a small
    // blank sheet to write.
    sheetH = std::max(sheetH, kHeader);

    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) {
        std::fprintf(stderr, "%s: cannot create a %dx%d sheet: %s\n", argv[0], sheetW, sheetH, SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 0x40, 0x40, 0x48));
    const Uint32 headerInk = SDL_MapRGB(sheet->format, 0xFF, 0xE0, 0x70);
    const Uint32 captionInk = SDL_MapRGB(sheet->format, 0xF0, 0xF0, 0xF0);

    int y = kPad;
    for (const auto& [folder, sprites] : groups) {
        drawText(sheet, kPad, y + 4, folder, 2, headerInk, sheetW);
        y += kHeader;
        for (size_t i = 0; i < sprites.size(); ++i) {
            const Sprite& s = sprites[i];
            // Sprite 23 lands in column 3 and row 2, so with the default cell its corner is at x =
            // 3 * 144 + 8 = 440 and y + 336.
            const int cx = static_cast<int>(i % kColumns) * cellW + kPad;
            const int cy = y + static_cast<int>(i / kColumns) * cellH + kPad;
            SDL_Rect back{cx, cy, cell, cell};
            fillChecker(sheet, back, 8);
            // Centres the sprite. The offsets cannot be negative because loadFitted keeps both
            // sides within the cell.
            SDL_Rect dst{cx + (cell - s.surface->w) / 2, cy + (cell - s.surface->h) / 2, s.surface->w, s.surface->h};
            // Blending lets the checkerboard show through transparent pixels instead of being
            // overwritten by them.
            SDL_SetSurfaceBlendMode(s.surface, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(s.surface, nullptr, sheet, &dst);
            // The limit is the left edge of the next slot, so a long name cannot run into its
            // neighbour. At 128 px that leaves room for 22 characters.
            drawText(sheet, cx, cy + cell + 3, s.rel.stem().string(), 1, captionInk, cx + cellW - kPad);
            drawText(sheet, cx, cy + cell + 3 + kGlyphH + 1,
                     std::to_string(s.naturalW) + "x" + std::to_string(s.naturalH), 1, captionInk, cx + cellW - kPad);
        }
        y += static_cast<int>((sprites.size() + kColumns - 1) / kColumns) * cellH;
    }

    // Saved even when some sprites failed. A write error also just sets failed, so the clean-up
    // below still runs.
    if (IMG_SavePNG(sheet, outFile.string().c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], outFile.string().c_str(), IMG_GetError());
        failed = true;
    }
    SDL_FreeSurface(sheet);
    for (auto& [folder, sprites] : groups)
        for (Sprite& s : sprites) SDL_FreeSurface(s.surface);
    IMG_Quit();
    SDL_Quit();
    return failed ? 1 : 0;
}
