#include "sim/InputScript.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/ui/UiEventSystem.hpp"
#include "sim/ScriptFile.hpp"

namespace hop {
namespace {
struct EventWord {
    const char* word;
    InputScript::Action action;  // what the bare word does
};
// Every button a player can use in a level, by its binding. Held buttons
// take a press and a "-" release; the rest are taps.
constexpr EventWord kWords[] = {
    // The controls.
    {"left", InputScript::Action::Press},
    {"right", InputScript::Action::Press},
    {"jump", InputScript::Action::Press},
    {"shoot", InputScript::Action::Click},
    {"pause", InputScript::Action::Click},
    {"toggle-ui", InputScript::Action::Click},
    {"boost-life", InputScript::Action::Click},
    {"boost-ananas", InputScript::Action::Click},
    {"boost-shield", InputScript::Action::Click},
    {"boost-checkpoint", InputScript::Action::Click},
    {"down", InputScript::Action::Click},
    // Level 1's tutorial overlay.
    {"tutorial", InputScript::Action::Click},
    // The pause panel (reload and home also stand for the end panels').
    {"continue", InputScript::Action::Click},
    {"reload", InputScript::Action::Click},
    {"home", InputScript::Action::Click},
    {"pause-sound", InputScript::Action::Click},
    {"pause-music", InputScript::Action::Click},
    {"pause-boost-life", InputScript::Action::Click},
    {"pause-boost-ananas", InputScript::Action::Click},
    {"pause-boost-shield", InputScript::Action::Click},
    {"pause-boost-checkpoint", InputScript::Action::Click},
    // The in-level shop.
    {"shop-buy-0", InputScript::Action::Click},
    {"shop-buy-1", InputScript::Action::Click},
    {"shop-buy-2", InputScript::Action::Click},
    {"shop-exit", InputScript::Action::Click},
    // The game-over panel (with reload and home).
    {"continue-gems", InputScript::Action::Click},
    {"continue-free", InputScript::Action::Click},
    {"continue-video", InputScript::Action::Click},
    // The rating prompt and the level-complete panel (with home).
    {"rate", InputScript::Action::Click},
    {"rate-close", InputScript::Action::Click},
    {"next", InputScript::Action::Click},
    // The advertisement's close button.
    {"ad-close", InputScript::Action::Click},
};
}  // namespace

bool InputScript::IsKnownEvent(const std::string& name, Action& defaultAction) {
    for (auto& w : kWords)
        if (name == w.word) {
            defaultAction = w.action;
            return true;
        }
    return false;
}

std::vector<std::string> InputScript::EventWords() {
    std::vector<std::string> words;
    for (auto& w : kWords)
        words.emplace_back(w.action == Action::Press ? std::string(w.word) + ", -" + w.word : w.word);
    return words;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!ScriptFile::Read(path, text, error)) return std::nullopt;
    return Parse(text, path, error);
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& path, std::string& error) {
    auto lines = ScriptLines::Parse(text, path, "STEP EVENT", error);
    if (!lines) return std::nullopt;
    auto script = FromLines(*lines, path, error);
    if (script && !script->ReadWindow(text, path, error)) return std::nullopt;
    return script;
}

// "# window WxH" is a comment to every other reader, so older runners and
// the menu runner still read a replay that carries it.
bool InputScript::ReadWindow(const std::string& text, const std::string& path, std::string& error) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string hash, key, size, extra;
        if (!(words >> hash >> key) || hash != "#" || key != "window") continue;
        int w = 0, h = 0;
        char x = 0;
        std::istringstream value(words >> size ? size : "");
        if (!(value >> w >> x >> h) || x != 'x' || !value.eof() || (words >> extra) || w < 16 || h < 16 || w > 8192 ||
            h > 8192) {
            error = path + ":" + std::to_string(number) + ": \"# window\" needs WIDTHxHEIGHT in pixels (16 to 8192)";
            return false;
        }
        windowWidth = w;
        windowHeight = h;
    }
    return true;
}

std::optional<InputScript> InputScript::FromLines(const std::vector<ScriptLines::Line>& lines, const std::string& path,
                                                  std::string& error) {
    InputScript script;
    for (const ScriptLines::Line& l : lines) {
        auto fail = [&](const std::string& why) {
            error = path + ":" + std::to_string(l.number) + ": " + why;
            return std::nullopt;
        };
        const bool release = l.word.size() > 1 && l.word[0] == '-';
        const std::string name = release ? l.word.substr(1) : l.word;
        Action action;
        if (!IsKnownEvent(name, action)) return fail("unknown event \"" + l.word + "\"");
        if (release && action != Action::Press) return fail("\"" + name + "\" is a tap and cannot be released");
        script.events.push_back({l.step, name, release ? Action::Release : action, l.number});
    }
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const Event& a, const Event& b) { return a.step < b.step; });
    return script;
}

std::string InputScript::Format(long step, const std::string& button, Action action) {
    return std::to_string(step) + " " + (action == Action::Release ? "-" : "") + button;
}

void InputScript::ApplyDue(size_t& next, long step) const {
    UiEventSystem* ui = UiEventSystem::Instance();
    for (; next < events.size() && events[next].step <= step; ++next, retries_ = 0) {
        if (!ui) continue;
        const Event& e = events[next];
        switch (e.action) {
            // As the game's keys do: a control the player hid with the
            // toggle still takes its presses.
            case Action::Press:
                ui->PressControl(e.button);
                break;
            case Action::Release:
                ui->ReleaseNamed(e.button);
                break;
            case Action::Click:
                if (ui->PressControl(e.button)) {
                    ui->ReleaseNamed(e.button);
                } else if (e.step == step && retries_ < MaxRetryFrames) {
                    ++retries_;
                    return;  // this and what follows wait for the next frame
                }
                break;
        }
    }
}

}  // namespace hop
