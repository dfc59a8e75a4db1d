#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sim/ScriptLines.hpp"

namespace hop {

// A run's input: one event per line, "STEP EVENT", applied before physics
// step STEP (0-based). "left" presses the left button, "-left" releases it;
// taps (boosts, panel buttons) are clicks. "#" starts a comment.
class InputScript {
public:
    enum class Action { Press, Release, Click };
    struct Event {
        long step = 0;
        std::string button;  // the on-screen button's name
        Action action = Action::Press;
        int line = 0;
    };

    static std::optional<InputScript> Load(const std::string& path, std::string& error);
    static std::optional<InputScript> Parse(const std::string& text, const std::string& path, std::string& error);

    // The script line for an event, as the game records replays.
    static std::string Format(long step, const std::string& button, Action action);
    // Whether `name` is a known event word (without a leading '-').
    static bool IsKnownEvent(const std::string& name, Action& defaultAction);
    // Every event word, held buttons with their release ("left, -left").
    static std::vector<std::string> EventWords();

    // Presses, releases and clicks every event at or before `step` from
    // `next` on, and moves `next` past them: events for step S go in before
    // step S runs.
    void ApplyDue(size_t& next, long step) const;

    std::vector<Event> events;  // sorted by step, then by line
    // The window size a replay was played at, from its "# window WxH"
    // line; 0 when the script names none.
    int windowWidth = 0;
    int windowHeight = 0;

private:
    static std::optional<InputScript> FromLines(const std::vector<ScriptLines::Line>& lines, const std::string& path,
                                                std::string& error);
    bool ReadWindow(const std::string& text, const std::string& path, std::string& error);
};

}  // namespace hop
