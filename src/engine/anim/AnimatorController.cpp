/*
 * Turns a JSON description of an animation state machine into a read-only controller that several
 * animators can share. Load reads the file and caches the result by asset path; Parse builds it in
 * a fixed order, parameters, then states, then the default state and transitions, because the
 * later parts name earlier ones and are turned into indexes and hashes. A problem found on the way
 * gives null with a message in error.
 */
#include "engine/anim/AnimatorController.hpp"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/anim/Animator.hpp"
#include "engine/platform/DataFolder.hpp"

namespace hop {

// Names are compared by hash, and the first match wins if one occurs twice.
int AnimatorController::StateIndex(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParamIndex(int hash) const {
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].hash == hash) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& assetPath, std::string& error) {
    // Lasts for the whole run, so a controller once loaded stays in memory and later edits to its
    // file are not seen. A failed load is not cached and is tried again next time.
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    const std::string file = DataFolder::AssetDir() + "/assets/" + assetPath;
    std::ifstream in(file);
    if (!in) {
        error = "animation file not found: " + file;
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto c = Parse(ss.str(), file, error);
    if (c) cache[assetPath] = c;
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, const std::string& source,
                                                                    std::string& error) {
    using nlohmann::json;
    // The false turns parse exceptions off; malformed text gives a discarded value instead.
    const json j = json::parse(text, nullptr, false);
    auto fail = [&](const std::string& what) {
        error = source + ": " + what;
        return nullptr;
    };
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    auto c = std::make_shared<AnimatorController>();
    c->defaultSet = j.value("set", "");
    try {
        for (const json& p : j.value("parameters", json::array())) {
            Param param;
            param.name = p.at("name").get<std::string>();
            param.hash = Animator::StringToHash(param.name);
            const std::string type = p.value("type", "float");
            if (type == "float")
                param.type = ParamType::Float;
            else if (type == "bool")
                param.type = ParamType::Bool;
            else if (type == "trigger")
                param.type = ParamType::Trigger;
            else
                return fail("parameter \"" + param.name + "\" has unknown type \"" + type + "\"");
            // Values of all types are kept as floats: true becomes 1, false and a missing default
            // 0.
            param.defaultValue =
                p.contains("default")
                    ? (p["default"].is_boolean() ? (p["default"].get<bool>() ? 1.0f : 0.0f) : p["default"].get<float>())
                    : 0.0f;
            c->params.push_back(std::move(param));
        }
        for (const json& s : j.at("states")) {
            State st;
            st.name = s.at("name").get<std::string>();
            st.hash = Animator::StringToHash(st.name);
            st.frames = s.value("frames", std::vector<std::string>{});
            st.fps = s.value("fps", 10.0f);
            st.loop = s.value("loop", true);
            st.speed = s.value("speed", 1.0f);
            if (s.contains("speedParameter"))
                st.speedParam = Animator::StringToHash(s["speedParameter"].get<std::string>());
            if (st.fps <= 0) return fail("state \"" + st.name + "\" needs fps > 0");
            // The clip lasts as long as its longest part: 8 frames at 10 fps give 0.8 s, an event
            // at 1.2 extends that to 1.2, and a track whose last key is at 1.5 to 1.5.
            st.length = static_cast<float>(st.frames.size()) / st.fps;
            for (const json& e : s.value("events", json::array())) {
                st.events.push_back({e.at("time").get<float>(), e.at("name").get<std::string>(), e.value("arg", 0)});
                st.length = std::max(st.length, st.events.back().time);
            }
            for (const json& t : s.value("tracks", json::array())) {
                Track tr;
                tr.path = t.value("path", "");
                const std::string prop = t.at("property").get<std::string>();
                static const std::map<std::string, Track::Property> props = {
                    {"active", Track::Property::Active},        {"position.x", Track::Property::PositionX},
                    {"position.y", Track::Property::PositionY}, {"scale.x", Track::Property::ScaleX},
                    {"scale.y", Track::Property::ScaleY},       {"alpha", Track::Property::Alpha}};
                auto it = props.find(prop);
                if (it == props.end()) return fail("state \"" + st.name + "\": unknown property \"" + prop + "\"");
                tr.property = it->second;
                for (const json& k : t.at("keys")) tr.keys.emplace_back(k.at(0).get<float>(), k.at(1).get<float>());
                // Sample reads the first and last key without a check.
                if (tr.keys.empty()) return fail("state \"" + st.name + "\": a track without keys");
                // Takes the last key as the latest, so keys belong in rising time order, as Sample
                // expects too.
                st.length = std::max(st.length, tr.keys.back().first);
                st.tracks.push_back(std::move(tr));
            }
            c->states.push_back(std::move(st));
        }
        // Animator indexes states by the current state without a check, so there has to be one,
        // and the default has to exist.
        if (c->states.empty()) return fail("no states");
        const std::string def = j.value("default", c->states[0].name);
        c->defaultState = c->StateIndex(Animator::StringToHash(def));
        if (c->defaultState < 0) return fail("default state \"" + def + "\" is not a state");
        for (const json& t : j.value("transitions", json::array())) {
            Transition tr;
            const std::string from = t.at("from").get<std::string>(), to = t.at("to").get<std::string>();
            // -1 stands for any state, but StateIndex also gives -1 for an unknown name, hence the
            // test of from itself below.
            tr.from = from == "any" ? -1 : c->StateIndex(Animator::StringToHash(from));
            tr.to = c->StateIndex(Animator::StringToHash(to));
            if ((from != "any" && tr.from < 0) || tr.to < 0)
                return fail("transition " + from + " -> " + to + " names an unknown state");
            // A negative exitTime means none; a duration of 0 enters the target in the same
            // Update.
            tr.exitTime = t.value("exitTime", -1.0f);
            tr.duration = t.value("duration", 0.0f);
            for (const json& cj : t.value("conditions", json::array())) {
                Condition cond;
                const std::string name = cj.at("param").get<std::string>();
                cond.param = Animator::StringToHash(name);
                const int pi = c->ParamIndex(cond.param);
                if (pi < 0)
                    return fail("transition " + from + " -> " + to + " tests unknown parameter \"" + name + "\"");
                // Without an op, a trigger tests for being set and is consumed; other types test
                // for non-zero.
                const std::string op = cj.value("op", c->params[pi].type == ParamType::Trigger ? "set" : "true");
                if (op == "greater")
                    cond.op = Condition::Op::Greater;
                else if (op == "less")
                    cond.op = Condition::Op::Less;
                else if (op == "true")
                    cond.op = Condition::Op::True;
                else if (op == "false")
                    cond.op = Condition::Op::False;
                else if (op == "set")
                    cond.op = Condition::Op::Trigger;
                else
                    return fail("unknown condition \"" + op + "\"");
                // Used only by greater and less.
                cond.value = cj.value("value", 0.0f);
                tr.conditions.push_back(cond);
            }
            // With nothing to test, it would pass as soon as it is looked at.
            if (tr.conditions.empty() && tr.exitTime < 0)
                return fail("transition " + from + " -> " + to + " has neither conditions nor an exit time");
            // File order is priority: Animator takes the first transition that passes.
            c->transitions.push_back(std::move(tr));
        }
    } catch (const json::exception& e) {
        // Missing keys and wrong types throw from at, get and value inside this block and end here
        // as a normal error.
        return fail(e.what());
    }
    return c;
}

}  // namespace hop
