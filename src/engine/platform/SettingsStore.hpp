#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/SqliteFile.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace hop {

// The persistent key-value store of ints and strings, on SQLite. Every write
// is committed before the setter returns, so a kill right after it keeps
// the value; writes between Begin and Commit are committed together. A file
// is moved aside (never deleted or overwritten) only when it is damaged. A
// healthy file that cannot be written now is played on from a copy in
// memory, and every later write tries the file again.
class SettingsStore {
public:
    struct Entry {
        std::string key;
        bool isInt = true;
        int intValue = 0;
        std::string stringValue;
    };

    // Opens or creates the store at `path` (":memory:" for a store that
    // touches no file). `notice` receives a message for the player when a
    // damaged file was moved aside or the store cannot be written.
    static std::unique_ptr<SettingsStore> Open(const std::string& path, std::string* notice = nullptr);
    // Opens the store for reading only: it creates, moves and changes
    // nothing. A missing file reads as empty; null with `error` when the
    // file cannot be read.
    static std::unique_ptr<SettingsStore> OpenForReading(const std::string& path, std::string& error);
    ~SettingsStore();

    // A row whose key or value is NULL, or of an unknown kind, is absent.
    bool HasKey(const std::string& key);
    int GetInt(const std::string& key, int defaultValue = 0);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // True when the value reached the file (or the store is in memory by
    // choice); false when it is kept for this session only.
    bool SetInt(const std::string& key, int value);
    bool SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    std::vector<Entry> All();
    // The entry of `key`, if a readable one is stored.
    bool Find(const std::string& key, Entry& out);

    // Writes until the matching Commit land together or not at all; nested
    // pairs join the outer one. Commit is true when all of it was saved.
    void Begin();
    bool Commit();

    const std::string& path() const { return path_; }
    // False while writes do not reach the file (the disk is full, the folder
    // read-only, the store opened for reading); the game keeps running on
    // what it has.
    bool healthy() const { return saving_ && !readOnly_; }

private:
    struct Op {
        enum class Kind { Put, Delete } kind = Kind::Put;
        Entry entry;
    };

    SettingsStore();
    bool Prepare();
    void Unprepare();
    void Close();
    bool Apply(const Op& op);
    bool Write(const Op& op);
    bool Exec(const char* sql);
    // The file refused a write: carry on from a copy of it in memory.
    void KeepInMemory(const std::string& why);
    // Puts everything back into the file; true when it is saved again.
    bool TrySaving();
    bool ReadRow(sqlite3_stmt* st, int first, Entry& out) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    SqliteFile::Spec spec_;
    std::string path_;      // the path in use (":memory:" without a file)
    std::string filePath_;  // the file asked for
    bool saving_ = true;
    bool readOnly_ = false;
    bool mayRetry_ = true;  // the copy in memory came from the file (or there was none)
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    std::vector<Op> batch_;
};

}  // namespace hop
