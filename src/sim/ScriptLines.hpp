#pragma once
#include <optional>
#include <string>
#include <vector>

namespace hop {

// The one reader of hopscape-sim's script files: one "STEP WORD" per line,
// STEP a physics step (0 or more), "#" starting a comment. The level runner
// (InputScript) and the menu runner give the words their meaning.
class ScriptLines {
public:
    struct Line {
        long step = 0;
        std::string word;
        int number = 0;  // the line in the file, from 1
    };

    // `form` names the expected shape in messages ("STEP EVENT"); errors
    // read "PATH:LINE: why".
    static std::optional<std::vector<Line>> Parse(const std::string& text, const std::string& path, const char* form,
                                                  std::string& error);
    static std::optional<std::vector<Line>> Load(const std::string& path, const char* form, std::string& error);

    ScriptLines() = delete;
};

}  // namespace hop
