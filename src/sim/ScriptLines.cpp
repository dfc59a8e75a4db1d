/*
 * Turns script text into numbered step and word pairs, stopping at the first malformed line. Load
 * fetches the text through ScriptFile and hands it to Parse, which leaves the words' meaning and
 * the order of the steps unchecked.
 */
#include "sim/ScriptLines.hpp"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "sim/ScriptFile.hpp"

namespace hop {
namespace {
// "STEP EVENT" -> "event", for "unexpected X after the event".
std::string Noun(const char* form) {
    std::string noun = std::string(form).substr(std::string(form).find(' ') + 1);
    // Shifting by 'a' - 'A' is right for capital letters only, so the part of `form` after its
    // first space must be all capitals.
    for (char& c : noun) c = static_cast<char>(c - 'A' + 'a');
    return noun;
}
}  // namespace

std::optional<std::vector<ScriptLines::Line>> ScriptLines::Parse(const std::string& text, const std::string& path,
                                                                 const char* form, std::string& error) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Cutting at '#' before splitting lets a comment follow an event: "40 jump # gap" leaves
        // two words.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string stepWord, word, extra;
        if (!(words >> stepWord)) continue;  // blank or comment
        auto fail = [&](const std::string& why) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (!(words >> word)) return fail("expected \"" + std::string(form) + "\", got \"" + stepWord + "\"");
        if (words >> extra) return fail("unexpected \"" + extra + "\" after the " + Noun(form));
        errno = 0;
        char* end = nullptr;
        const long step = std::strtol(stepWord.c_str(), &end, 10);
        // strtol reports overflow through errno, and stops at the first character that is no
        // digit: "12a" leaves `end` at 'a' and is refused.
        if (errno != 0 || *end != '\0' || step < 0)
            return fail("\"" + stepWord + "\" is not a step number (0 or more)");
        lines.push_back({step, word, number});
    }
    return lines;
}

std::optional<std::vector<ScriptLines::Line>> ScriptLines::Load(const std::string& path, const char* form,
                                                                std::string& error) {
    // Only a regular file of a bounded size: a folder, a FIFO or /dev/zero
    // is refused, never read for ever.
    std::string text;
    if (!ScriptFile::Read(path, text, error)) return std::nullopt;
    return Parse(text, path, form, error);
}

}  // namespace hop
