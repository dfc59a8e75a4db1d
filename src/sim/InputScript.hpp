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
    // step S runs. A tap refused at its own step (its button is not up yet)
    // is tried again on the next frames while the step stands still, as it
    // does under a panel or an advertisement, where a player's taps come
    // frames apart at one step; once steps run on, it is dropped.
    void ApplyDue(size_t& next, long step) const;

    static constexpr int MaxRetryFrames = 1200;  // 20 s of frames at one step

    std::vector<Event> events;  // sorted by step, then by line
    // The window size a replay was played at, from its "# window WxH"
    // line; 0 when the script names none.
    int windowWidth = 0;
    int windowHeight = 0;

private:
    static std::optional<InputScript> FromLines(const std::vector<ScriptLines::Line>& lines, const std::string& path,
                                                std::string& error);
    bool ReadWindow(const std::string& text, const std::string& path, std::string& error);

    // Frames the tap at `next` has waited: where the replay stands, not what
    // the script says, so a const script still keeps it.
    mutable int retries_ = 0;
};

}  // namespace hop
