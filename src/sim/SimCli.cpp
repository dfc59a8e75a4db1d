/*
 * Turns the command line into one call of a runner and an exit status. Main first takes out the
 * options that hold for all commands, gathers the other words and picks the command by the first
 * of them; the command's function then walks the remaining words with an index. Wrong usage goes
 * through BadArgs and gives 2, while work that was started and failed gives 1. Results go to `out`
 * and complaints to `err`, so the output can be piped. The settings commands also consult a table
 * of known keys, which fixes whether a value is stored as a number or a string.
 */
#include "sim/SimCli.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/GameLinks.hpp"
#include "engine/platform/AnalyticsOutbox.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "game/GameRegistry.hpp"
#include "levels/KindRegistry.hpp"
#include "levels/LevelLoader.hpp"
#include "sim/CampaignRunner.hpp"
#include "sim/InputScript.hpp"
#include "sim/KindCatalog.hpp"
#include "sim/LevelLinter.hpp"
#include "sim/LevelMap.hpp"
#include "sim/LevelRunner.hpp"
#include "sim/LevelSolver.hpp"
#include "sim/MenuRunner.hpp"
#include "sim/demo/DemoScene.hpp"
#include "ui/AdMobController.hpp"

namespace hop {
namespace {
// Main prints this and then calls PrintEvents, which supplies the event list that the run section
// calls "listed below".
constexpr const char* kUsage =
    "usage: hopscape-sim COMMAND [OPTIONS]\n"
    "\n"
    "Runs Hopscape without a window, audio device or display.\n"
    "\n"
    "commands:\n"
    "  settings dump                 print every stored setting as JSON\n"
    "  settings get KEY              print one stored setting\n"
    "  settings set KEY VALUE        store VALUE (a number is stored as an int,\n"
    "                                anything else as a string; --string forces a string)\n"
    "  analytics dump                print the analytics outbox (analytics.db), one\n"
    "                                JSON line per event, oldest first\n"
    "  run --level N|FILE [--input FILE] [--steps N] [--trace FILE] [--summary]\n"
    "      [--until finished|gameover] [--screenshot FILE.png --at STEP] [--size WxH]\n"
    "                                play a level headless at 50 physics steps and 60\n"
    "                                frames per game second; the input script holds\n"
    "                                lines \"STEP EVENT\" (the events are listed below);\n"
    "                                --trace writes one JSON line per physics step;\n"
    "                                --until stops once the level is finished (the\n"
    "                                result stored, or the rating prompt waiting) or the\n"
    "                                game-over panel is open; --summary prints the end\n"
    "                                state as JSON, \"rate_prompt\" telling whether the\n"
    "                                rating prompt waits; --size is the window's size\n"
    "                                (wake distances follow its width), by default a\n"
    "                                replay's \"# window WxH\" line, else 1280x720\n"
    "  lint LEVEL.tmj...             check level files: they load, hold one start and\n"
    "                                one finish, and the path needs no impossible jump\n"
    "  solve --level N|FILE [--out FILE] [--tries N]\n"
    "                                search for an input script that finishes a level\n"
    "  map --level N|FILE --out FILE.png [--input FILE | --no-path] [--scale PX]\n"
    "                                draw the whole level small (PX pixels per unit,\n"
    "                                default 8) with every object, and the path of the\n"
    "                                run of FILE (default: the level's shipped solution)\n"
    "  menu [--input FILE] [--steps N] [--screenshot FILE.png [--at STEP]]... [--size WxH]\n"
    "                                run the menu headless; the input script holds lines\n"
    "                                \"STEP BUTTON\" (theme-0..4, slot-1..20, shop,\n"
    "                                buy-life-0, players, skin-select-2, settings, sound,\n"
    "                                levels-close ...) or \"STEP key:up|down|left|right|\n"
    "                                enter|escape\"; a chosen level loads and runs on;\n"
    "                                prints the scene, wallet and skin at the end\n"
    "  campaign --data-dir DIR       play every shipped solution in turn on the one save in\n"
    "                                DIR (start on an empty folder), leaving each level\n"
    "                                through its next button; prints each level's outcome\n"
    "                                and the save's CurrentLevel and stars at the end\n"
    "  kinds                         print every object kind levels may place, with its\n"
    "                                properties, their types, defaults and bounds, as JSON\n"
    "  demo [--steps N] [--hold BUTTON]... [--screenshot FILE.png [--at STEP]]\n"
    "                                run the drawing test scene N steps (default 120)\n"
    "                                holding the named buttons; save the frame after\n"
    "                                STEP (default: the last) as a PNG\n"
    "\n"
    "options:\n"
    "  --data-dir DIR   the folder holding the progress (settings.db) and the\n"
    "                   analytics outbox (analytics.db); without it\n"
    "                   the runner never touches the player's real progress\n"
    "  --help           this text\n"
    "  --version        the version\n";

// The stored keys the game reads, with their kinds.
struct KnownKey {
    const char* name;
    // True makes Settings refuse text that is no int; false makes it store even "12" as a string.
    bool isInt;
};
// A key missing here can still be stored: Settings then takes its kind from the text, or from the
// string already held under that key. A new setting the game reads belongs here, or a value of the
// wrong kind would be accepted.
constexpr KnownKey kKnownKeys[] = {
    {"CurrentLevel", true},
    {"MaxLevel", true},
    {"CurrentLevelAttempts", true},
    {"Stars", false},
    {"Coins", true},
    {"BoostLife", true},
    {"BoostAnanas", true},
    {"BoostShield", true},
    {"BoostCheckPoint", true},
    {"FreeSkips", true},
    {"CurrentPlayer", true},
    {"RatedGame", true},
    {"FirstLevelTutorial", true},
    {"CheckPoint", false},
    {"soundEnabled", true},
    {"musicEnabled", true},
    {AdMobController::GameIdKey, false},
    {AdMobController::TestModeKey, true},
    {GameLinks::StoreUrlKey, false},
    {GameLinks::PrivacyPolicyUrlKey, false},
};

// Gives a pointer into the static table, so it stays valid, or null for a key that is not listed.
const KnownKey* FindKnownKey(const std::string& key) {
    for (const KnownKey& k : kKnownKeys)
        if (key == k.name) return &k;
    return nullptr;
}

// The input script's events, wrapped to the usage text's width.
void PrintEvents(FILE* out) {
    // The two spaces are the indent, so a size above 2 means the line already holds a word and
    // needs a separating space.
    std::string line = "  ";
    std::fputs("\nrun's input events (taps unless a release is shown):\n", out);
    const std::vector<std::string> words = InputScript::EventWords();
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i] + (i + 1 < words.size() ? "," : "");
        // The 1 is the space before the word. With 70 characters on the line, a word of 7 makes 78
        // and fits, while one of 8 makes 79 and starts a new line.
        if (line.size() + word.size() + 1 > 78) {
            std::fprintf(out, "%s\n", line.c_str());
            line = "  ";
        }
        line += (line.size() > 2 ? " " : "") + word;
    }
    std::fprintf(out, "%s\n", line.c_str());
}

// Prints the message and hands back exit status 2, so a caller can refuse its arguments in a
// single return statement.
int BadArgs(FILE* err, const std::string& message) {
    std::fprintf(err, "hopscape-sim: %s\n", message.c_str());
    return 2;
}

// Accepts a whole decimal number in int's range and leaves `value` alone otherwise, so callers may
// preset a default. Leading blanks and a plus sign pass, because strtol skips them.
bool ParseInt(const std::string& s, int& value) {
    // strtol would turn empty text into 0 with `end` at the terminator, which the test below would
    // take for a number.
    if (s.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an older error would make
    // a good number fail.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// Goes through ParseInt, so a step number above 2147483647 is refused even where long is wider.
bool ParseLong(const std::string& s, long& value) {
    int v = 0;
    if (!ParseInt(s, v)) return false;
    value = v;
    return true;
}

// Fills the options from the words, then checks what they need from each other, and only then
// starts the level. An option given twice keeps its last value.
int Run(const std::vector<std::string>& words, size_t at, const std::string& dataDir, FILE* out, FILE* err) {
    RunOptions o;
    o.dataDir = dataDir;
    for (size_t i = at; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool hasValue = i + 1 < words.size();
        // Copied before the option is known; an option that needs a value but stands last fails
        // its hasValue test and ends in the "bad or incomplete" message.
        const std::string value = hasValue ? words[i + 1] : "";
        if (w == "--level" && hasValue)
            o.level = value;
        else if (w == "--input" && hasValue)
            o.input = value;
        else if (w == "--trace" && hasValue)
            o.trace = value;
        else if (w == "--screenshot" && hasValue)
            o.screenshot = value;
        else if (w == "--steps" && hasValue) {
            // Negative numbers are refused because -1 in the options already means that no step
            // count was given.
            if (!ParseLong(value, o.steps) || o.steps < 0)
                return BadArgs(err, "run: --steps needs a number of steps, not \"" + value + "\"");
        } else if (w == "--at" && hasValue) {
            if (!ParseLong(value, o.at) || o.at < 0)
                return BadArgs(err, "run: --at needs a step number, not \"" + value + "\"");
        } else if (w == "--size" && hasValue) {
            int wd = 0, ht = 0;
            const auto x = value.find('x');
            // "1280x720" splits at index 4 into "1280" and "720". The test for a missing 'x' must
            // come first, since the substr calls rely on its position. Each side may be 16 to 8192
            // pixels; a second 'x' stays in the height text and makes it no number.
            if (x == std::string::npos || !ParseInt(value.substr(0, x), wd) || !ParseInt(value.substr(x + 1), ht) ||
                wd < 16 || ht < 16 || wd > 8192 || ht > 8192)
                return BadArgs(err, "run: --size needs WIDTHxHEIGHT in pixels, not \"" + value + "\"");
            o.width = wd;
            o.height = ht;
        } else if (w == "--summary") {
            o.summary = true;
            // This option has no value, so the shared step over the value at the loop's end must
            // be skipped, or the next option would be swallowed.
            continue;
        } else if (w == "--until" && hasValue) {
            if (value != "finished" && value != "gameover")
                return BadArgs(err, "run: --until takes finished or gameover");
            o.until = value;
        } else {
            return BadArgs(err, "run: bad or incomplete option \"" + w + "\" (see --help)");
        }
        // Steps over the value just used; the loop's own increment then moves on to the next
        // option.
        ++i;
    }
    if (o.level.empty()) return BadArgs(err, "run needs --level N or --level FILE");
    // Checked after the loop so that the two options may come in either order. A screenshot
    // without --at passes with `at` still -1.
    if (o.at >= 0 && o.screenshot.empty()) return BadArgs(err, "run: --at needs --screenshot FILE");
    return LevelRunner::Run(o, out, err);
}

// Searches for a script and writes it to --out or to `out`. The script is the only thing sent to
// `out`; the closing report and failures go to `err`, so redirected output is itself a usable
// script.
int Solve(const std::vector<std::string>& words, size_t at, FILE* out, FILE* err) {
    std::string level, outFile;
    int tries = 4000;
    for (size_t i = at; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool hasValue = i + 1 < words.size();
        if (w == "--level" && hasValue)
            level = words[++i];
        else if (w == "--out" && hasValue)
            outFile = words[++i];
        else if (w == "--tries" && hasValue && ParseInt(words[i + 1], tries) && tries > 0)
            ++i;
        else
            return BadArgs(err, "solve: bad or incomplete option \"" + w + "\" (see --help)");
    }
    if (level.empty()) return BadArgs(err, "solve needs --level FILE");
    // A level number names a shipped level; anything else is a file.
    int number = 0;
    // "7" becomes the path of level 7. "0", a number too large for int or a name such as "7.tmj"
    // stays as typed and is taken as a file.
    if (level.find_first_not_of("0123456789") == std::string::npos && ParseInt(level, number) && number > 0)
        level = LevelLoader::LevelPath(number);
    const auto r = LevelSolver::Solve(level, tries, err);
    if (!r.error.empty()) {
        std::fprintf(err, "hopscape-sim: solve: %s\n", r.error.c_str());
        return 1;
    }
    // Not finishing is a failure with status 1. The best attempt goes to `err`, so neither `out`
    // nor the --out file ever receives a script that does not finish the level.
    if (!r.finished) {
        std::fprintf(err, "hopscape-sim: solve: no script finishes %s within %d tries\n", level.c_str(), r.tries);
        // What got furthest, to finish by hand.
        std::fprintf(err, "%s", r.script.c_str());
        return 1;
    }
    if (outFile.empty()) {
        std::fputs(r.script.c_str(), out);
    } else {
        // Opened only once a finishing script exists: mode "w" empties the file, and a search that
        // fails must leave an earlier solution untouched.
        FILE* f = std::fopen(outFile.c_str(), "w");
        if (!f) {
            std::fprintf(err, "hopscape-sim: %s: cannot write\n", outFile.c_str());
            return 1;
        }
        std::fputs(r.script.c_str(), f);
        std::fclose(f);
    }
    std::fprintf(err, "solve: finished at step %ld after %d tries\n", r.steps, r.tries);
    return 0;
}

// Collects the options and leaves the drawing to LevelMap. Options with a value step the index
// themselves, so the flag without one needs no special case.
int Map(const std::vector<std::string>& words, size_t at, FILE* out, FILE* err) {
    LevelMap::Options o;
    for (size_t i = at; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool hasValue = i + 1 < words.size();
        if (w == "--level" && hasValue)
            o.level = words[++i];
        else if (w == "--out" && hasValue)
            o.out = words[++i];
        else if (w == "--input" && hasValue)
            o.input = words[++i];
        else if (w == "--no-path")
            o.noPath = true;
        else if (w == "--scale" && hasValue && ParseInt(words[i + 1], o.scale) && o.scale >= 1 && o.scale <= 64)
            ++i;
        else
            return BadArgs(err, "map: bad or incomplete option \"" + w + "\" (see --help)");
    }
    if (o.level.empty() || o.out.empty()) return BadArgs(err, "map needs --level N|FILE and --out FILE.png");
    return LevelMap::Render(o, out, err);
}

// Every problem on its own line; exit 1 when any is an error.
int Lint(const std::vector<std::string>& words, size_t at, FILE* out, FILE* err) {
    // Without this an empty list would pass as a successful check of nothing.
    if (at >= words.size()) return BadArgs(err, "lint needs one or more level files");
    bool failed = false;
    for (size_t i = at; i < words.size(); ++i) {
        // Options are looked for as the files are reached, so with "a.tmj -x" the findings for
        // a.tmj are printed before the command ends with 2.
        if (!words[i].empty() && words[i][0] == '-') return BadArgs(err, "lint: unknown option \"" + words[i] + "\"");
        // Kept per file, apart from `failed`, so that one broken level does not hide the "ok" of
        // the levels after it.
        bool errors = false;
        for (const auto& f : LevelLinter::Lint(words[i])) {
            // Errors go to `err` and warnings to `out`; a file with warnings alone still gets its
            // "ok" line and does not change the exit status.
            std::fprintf(f.error ? err : out, "%s%s\n", f.error ? "error: " : "warning: ", f.text.c_str());
            errors = errors || f.error;
        }
        if (!errors) std::fprintf(out, "ok: %s\n", words[i].c_str());
        failed = failed || errors;
    }
    return failed ? 1 : 0;
}

// Steps and the screenshot's step must be above 0 here, unlike run's, which may be 0. A number
// that fails its test falls through the chain to the "bad or incomplete" message.
int Demo(const std::vector<std::string>& words, size_t at, FILE* out, FILE* err) {
    DemoScene::RunOptions o;
    for (size_t i = at; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool hasValue = i + 1 < words.size();
        if (w == "--steps" && hasValue && ParseInt(words[i + 1], o.steps) && o.steps > 0)
            ++i;
        else if (w == "--at" && hasValue && ParseInt(words[i + 1], o.shotAt) && o.shotAt > 0)
            ++i;
        else if (w == "--screenshot" && hasValue)
            o.screenshot = words[++i];
        else if (w == "--hold" && hasValue)
            o.hold.push_back(words[++i]);
        else
            return BadArgs(err, "demo: bad or incomplete option \"" + w + "\" (see --help)");
    }
    // A positive shotAt means that --at was given, since the loop accepts no smaller number.
    if (o.shotAt > 0 && o.screenshot.empty()) return BadArgs(err, "demo: --at needs --screenshot FILE");
    return DemoScene::RunHeadless(o, out, err);
}

// Prints each stored event as one JSON object per line. The arguments are checked in full before
// the folder is looked at.
int Analytics(const std::vector<std::string>& words, size_t at, const std::string& dataDir, FILE* out, FILE* err) {
    if (at >= words.size()) return BadArgs(err, "analytics needs dump");
    if (words[at] != "dump") return BadArgs(err, "unknown analytics command \"" + words[at] + "\" (dump)");
    if (at + 1 < words.size()) return BadArgs(err, "analytics dump takes no argument");
    if (dataDir.empty()) return BadArgs(err, "analytics dump needs --data-dir DIR");

    // No outbox yet means no events: a dump must not create one.
    const std::string path = AnalyticsOutbox::PathIn(dataDir);
    // With an error_code, exists() answers false on a failure instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return 0;
    auto outbox = AnalyticsOutbox::Open(path);
    for (auto& e : outbox->All()) {
        nlohmann::ordered_json j;
        j["name"] = e.name;
        // The last argument turns exceptions off, so text that is not JSON comes back as a
        // discarded value. The event is then still printed, with the raw text as a JSON string:
        // {"a":1} prints as an object, {"a": as a string.
        auto values = nlohmann::ordered_json::parse(e.values, nullptr, false);
        j["values"] = values.is_discarded() ? nlohmann::ordered_json(e.values) : values;
        j["time"] = e.time;
        // The indent of -1 keeps the object on one line, as one line per event requires. The
        // replace handler is needed because dump() throws by default on bytes that are not UTF-8.
        std::fprintf(out, "%s\n", j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    }
    return 0;
}
}  // namespace

// Takes --help, --version and --data-dir wherever they stand, before or after the command, and
// passes the other words on in their order. Because this happens first, these three can't serve as
// another option's value.
int SimCli::Main(const std::vector<std::string>& args, FILE* out, FILE* err) {
    std::string dataDir;
    bool dataDirGiven = false;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Answers at once, before any command is looked at, so "run --help" prints the help and
        // plays nothing. Words before it are not checked.
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, out);
            PrintEvents(out);
            return 0;
        }
        if (a == "--version") {
            std::fprintf(out, "hopscape-sim %s\n", HOPSCAPE_VERSION);
            return 0;
        }
        if (a == "--data-dir") {
            // An empty folder name is refused because the commands read an empty `dataDir` as no
            // folder given.
            if (i + 1 >= args.size() || args[i + 1].empty()) return BadArgs(err, "--data-dir needs a folder");
            dataDir = args[++i];
            dataDirGiven = true;
            continue;
        }
        words.push_back(a);
    }
    if (words.empty()) return BadArgs(err, "no command given (see --help)");
    // The 1 is the index of the first word after the command's name; the handlers start reading
    // there.
    if (words[0] == "settings") return Settings(words, 1, dataDirGiven ? dataDir : "", out, err);
    if (words[0] == "demo") return Demo(words, 1, out, err);
    if (words[0] == "kinds") {
        if (words.size() > 1) return BadArgs(err, "kinds takes no argument");
        // The registry is filled anew for this one listing and needs no level or data folder.
        KindRegistry kinds;
        GameRegistry::RegisterKinds(kinds);
        std::fputs(KindCatalog::Json(kinds).c_str(), out);
        return 0;
    }
    if (words[0] == "run") return Run(words, 1, dataDirGiven ? dataDir : "", out, err);
    if (words[0] == "lint") return Lint(words, 1, out, err);
    if (words[0] == "map") return Map(words, 1, out, err);
    if (words[0] == "menu") return MenuRunner::Main(words, 1, dataDirGiven ? dataDir : "", out, err);
    if (words[0] == "solve") return Solve(words, 1, out, err);
    if (words[0] == "analytics") return Analytics(words, 1, dataDirGiven ? dataDir : "", out, err);
    if (words[0] == "campaign") {
        if (words.size() > 1) return BadArgs(err, "campaign takes no argument but --data-dir DIR");
        // Unlike run and menu, which take an empty folder name for progress in memory, campaign
        // carries one save through all its levels and can't start without a folder.
        if (!dataDirGiven) return BadArgs(err, "campaign needs --data-dir DIR (a folder for its one save)");
        return CampaignRunner::Run(dataDir, out, err);
    }
    return BadArgs(err, "unknown command \"" + words[0] + "\" (see --help)");
}

// Sorts the words into a verb, the --string flag and plain arguments, and checks their number
// before any file is opened. dump and get then share a store opened for reading; set settles the
// value's kind first and opens the store for writing after that.
int SimCli::Settings(const std::vector<std::string>& words, size_t at, const std::string& dataDir, FILE* out,
                     FILE* err) {
    if (at >= words.size()) return BadArgs(err, "settings needs dump, get KEY or set KEY VALUE");
    const std::string& verb = words[at];
    bool forceString = false;
    std::vector<std::string> rest;
    for (size_t i = at + 1; i < words.size(); ++i) {
        // --string counts wherever it stands after the verb. Other words starting with '-' are
        // refused as options unless a digit follows, so "-5" can be stored as a value; a lone "-"
        // passes as well.
        if (words[i] == "--string")
            forceString = true;
        else if (!words[i].empty() && words[i][0] == '-' && words[i].size() > 1 &&
                 !(words[i][1] >= '0' && words[i][1] <= '9'))
            return BadArgs(err, "unknown option \"" + words[i] + "\"");
        else
            rest.push_back(words[i]);
    }
    size_t want = 0;
    if (verb == "dump")
        want = 0;
    else if (verb == "get")
        want = 1;
    else if (verb == "set")
        want = 2;
    else
        return BadArgs(err, "unknown settings command \"" + verb + "\" (dump, get or set)");
    // An exact count catches a value with spaces that was not quoted: "set KEY a b" gives three
    // arguments and is refused instead of storing "a".
    if (rest.size() != want)
        return BadArgs(err, "settings " + verb +
                                (want == 0   ? " takes no argument"
                                 : want == 1 ? " needs KEY"
                                             : " needs KEY VALUE"));
    if (dataDir.empty()) return BadArgs(err, "settings " + verb + " needs --data-dir DIR");

    const std::string path = DataFolder::SettingsPath(dataDir);
    // `verb` can only be dump, get or set by now, so this branch serves the two that read.
    if (verb != "set") {
        // Reading never creates, moves or changes a file.
        std::string error;
        auto store = SettingsStore::OpenForReading(path, error);
        if (!store) {
            std::fprintf(err, "hopscape-sim: %s\n", error.c_str());
            return 1;
        }
        if (verb == "dump") {
            // Starts as an object so that an empty store prints {} and not null; the ordered type
            // keeps the entries in the store's order.
            nlohmann::ordered_json j = nlohmann::ordered_json::object();
            for (auto& e : store->All()) {
                if (e.isInt)
                    j[e.key] = e.intValue;
                else
                    j[e.key] = e.stringValue;
            }
            // Bytes that are not UTF-8 show as replacement characters.
            std::fprintf(out, "%s\n", j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
            return 0;
        }
        SettingsStore::Entry e;
        // A missing key is a failure with status 1 and a message on `err`, so a calling program
        // can tell it from a stored empty string, which prints an empty line with status 0.
        if (!store->Find(rest[0], e)) {
            std::fprintf(err, "hopscape-sim: no setting \"%s\" in %s\n", rest[0].c_str(), path.c_str());
            return 1;
        }
        if (e.isInt)
            std::fprintf(out, "%d\n", e.intValue);
        else
            std::fprintf(out, "%s\n", e.stringValue.c_str());
        return 0;
    }
    const std::string& key = rest[0];
    const std::string& text = rest[1];
    int value = 0;
    // `value` means something only when this is true. "2147483648" is outside int's range and
    // therefore counts as text.
    const bool isNumber = ParseInt(text, value);
    bool asString = forceString || !isNumber;
    // For a listed key the table decides and not the look of the text: "Coins 12" is stored as an
    // int, "Coins abc" and "Coins 12 --string" are refused, and "CheckPoint 12" is stored as a
    // string.
    if (const KnownKey* known = FindKnownKey(key)) {
        // The game reads a value of the other kind as its default: refuse it.
        if (known->isInt && asString)
            return BadArgs(err, "settings set: " + key +
                                    " holds a whole number from -2147483648 to 2147483647, not \"" + text + "\"");
        asString = !known->isInt;
    }
    // Opened only after the kind check, so a refused value never touches the settings file.
    auto store = SettingsStore::Open(path);
    // An unknown key keeps its kind: a string stays a string even when the
    // new value reads as a number.
    SettingsStore::Entry old;
    // If "abc" is stored under an unlisted key, setting it to 5 stores the string "5". The other
    // way round nothing is kept: an int set to "abc" becomes a string.
    if (!FindKnownKey(key) && store->Find(key, old) && !old.isInt) asString = true;
    // SetInt is reached only when the text was parsed as a number, since text that was not has
    // either been refused above or made `asString` true.
    const bool stored = asString ? store->SetString(key, text) : store->SetInt(key, value);
    if (!stored) {
        std::fprintf(err, "hopscape-sim: %s was not stored: %s cannot be written\n", key.c_str(), path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace hop
