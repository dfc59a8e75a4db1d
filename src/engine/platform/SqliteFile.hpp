#pragma once
#include <functional>
#include <string>

struct sqlite3;

namespace hop {

// Opens one of the game's own SQLite files (settings, analytics outbox). A
// file that cannot be read as such a store is moved aside, never deleted
// or overwritten, and a fresh one is started in its place; if even that
// fails, the session runs on a store in memory. Either way the player is
// told on stderr, and `notice` gets the same text.
class SqliteFile {
public:
    struct Spec {
        const char* what;    // "settings file", "analytics outbox": names it in messages
        const char* schema;  // creates the tables of a new store
        const char* probe;   // a query that must run on a good store
        const char* pragmas; // run on a file (not in memory) once it opened
        const char* lost;    // what the player loses without the file
        std::function<bool(sqlite3*)> prepare;  // prepares statements; false = unusable
        std::function<void()> unprepare;        // drops what prepare made
    };
    // Returns the open database (never null) and the path in use
    // (":memory:" when the file could not be used).
    static sqlite3* Open(const std::string& path, const Spec& spec, std::string& usedPath, std::string* notice);
    static sqlite3* OpenRaw(const std::string& path);
    // The name for a damaged file beside the original, unique to the second.
    static std::string AsideName(const std::string& path);
};

}  // namespace hop
