#pragma once
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace hop {

// The persistent key-value store of ints and strings, on SQLite. Every write
// is committed before the setter returns, so a kill right after it keeps
// the value. A file that cannot be read as a store is moved aside, never
// deleted or overwritten, and the store starts empty.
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
    // damaged file was moved aside or the store could not be opened.
    static std::unique_ptr<SettingsStore> Open(const std::string& path, std::string* notice = nullptr);
    ~SettingsStore();

    bool HasKey(const std::string& key);
    int GetInt(const std::string& key, int defaultValue = 0);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    std::vector<Entry> All();

    const std::string& path() const { return path_; }
    // False when writes could not be committed (the store went read-only or
    // the disk is full); the game keeps running on what it has.
    bool healthy() const { return healthy_; }

private:
    SettingsStore() = default;
    bool Prepare();
    bool Write(const std::string& key, bool isInt, int intValue, const std::string& stringValue);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    std::string path_;
    bool healthy_ = true;
};

}  // namespace hop
