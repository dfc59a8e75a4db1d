#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hop {

// One animated kind's state machine, read from a JSON file
// (levels/assets/anim/<kind>.json) and shared by every animator of that kind.
// Frame paths may hold "{set}", replaced by the animator's animation set
// (the player's skin).
class AnimatorController {
public:
    enum class ParamType { Float, Bool, Trigger };
    struct Param {
        std::string name;
        int hash = 0;
        ParamType type = ParamType::Float;
        float defaultValue = 0.0f;
    };
    // A keyframed property of a descendant, addressed by a name path
    // ("Panel/Title"); "" is the animator's own object.
    struct Track {
        // Alpha: the opacity of the object's UI image (a backdrop fading).
        enum class Property { Active, PositionX, PositionY, ScaleX, ScaleY, Alpha };
        std::string path;
        Property property = Property::Active;
        std::vector<std::pair<float, float>> keys;  // (seconds, value)
    };
    struct Event {
        float time = 0.0f;
        std::string name;
        int arg = 0;
    };
    struct State {
        std::string name;
        int hash = 0;
        std::vector<std::string> frames;  // sprite paths
        float fps = 10.0f;
        bool loop = true;
        float speed = 1.0f;
        int speedParam = 0;  // hash of a float parameter multiplying speed; 0 = none
        std::vector<Event> events;
        std::vector<Track> tracks;
        float length = 0.0f;  // seconds
    };
    struct Condition {
        enum class Op { Greater, Less, True, False, Trigger };
        int param = 0;
        Op op = Op::Trigger;
        float value = 0.0f;
    };
    struct Transition {
        int from = -1;  // state index; -1 = any state
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = -1.0f;  // normalised time of the source, < 0 = none
        float duration = 0.0f;   // seconds spent with the source's name reported
    };

    // Cached per asset path; a clear error naming the file on failure.
    static std::shared_ptr<const AnimatorController> Load(const std::string& assetPath, std::string& error);
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& source,
                                                           std::string& error);

    int StateIndex(int hash) const;
    int ParamIndex(int hash) const;

    std::string defaultSet;
    int defaultState = 0;
    std::vector<Param> params;
    std::vector<State> states;
    std::vector<Transition> transitions;
};

}  // namespace hop
