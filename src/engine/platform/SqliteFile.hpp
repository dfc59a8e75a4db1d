#pragma once
#include <functional>
#include <string>

struct sqlite3;

namespace hop {

// Opens one of the game's own SQLite files (settings, analytics outbox). A
// file is moved aside (never deleted or overwritten) only when SQLite finds
// it damaged or not a database; a fresh one is started in its place. A
// healthy file that cannot be written now (a full disk, a read-only folder,
// an I/O error) is read into memory and the session plays on with what it
// holds. Either way the player is told once on stderr, and `notice` gets
// the same text.
class SqliteFile {
public:
    struct Spec {
        const char* what;                       // "settings file", "analytics outbox": names it in messages
        const char* schema;                     // creates the tables of a new store
        const char* probe;                      // a query that must run on a good store
        const char* pragmas;                    // run on a file (not in memory) once it opened
        const char* lost;                       // what the player loses without the file
        const char* unsaved;                    // what happens while the file cannot be written
        std::function<bool(sqlite3*)> prepare;  // prepares statements; false = unusable
        std::function<void()> unprepare;        // drops what prepare made
    };
    // Returns the open database (never null) and the path in use
    // (":memory:" when no file could be read). `saving` is false when the
    // database is a copy in memory and writes do not reach the file.
    static sqlite3* Open(const std::string& path, const Spec& spec, std::string& usedPath, std::string* notice,
                         bool* saving = nullptr);
    // Opens the file for writing again after it could not be written; on
    // success `db` is the file, prepared.
    static bool Reopen(const std::string& path, const Spec& spec, sqlite3*& db);
    static sqlite3* OpenRaw(const std::string& path, std::string* why = nullptr);
    // Opens an existing file for reading only, creating nothing beside it;
    // null when it cannot be opened.
    static sqlite3* OpenReading(const std::string& path);
    // The same, checked as a good store of `spec` and prepared; null with
    // `error` naming the file and the problem.
    static sqlite3* OpenForReading(const std::string& path, const Spec& spec, std::string& error);
    // A database in memory holding what `from` holds; null on failure.
    static sqlite3* CopyToMemory(sqlite3* from);
    // Whether a file is there (false for a path that cannot be looked at).
    static bool Exists(const std::string& path);
    // The name for a damaged file beside the original, unique to the second.
    static std::string AsideName(const std::string& path);
};

}  // namespace hop
