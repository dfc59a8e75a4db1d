#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnalyticsService.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace hop {

// The local analytics service: every event goes into an outbox table of an
// SQLite file in the data folder, where an uploader can later take it from.
// A call never waits: the event is copied at once and written with one
// prepared insert; if another process holds the file, it waits in memory
// for the next call instead of stalling the frame. A file that cannot be
// read as an outbox is moved aside, never deleted, and a new one started.
class AnalyticsOutbox : public AnalyticsService {
public:
    struct Event {
        int64_t id = 0;
        std::string name;
        std::string values;  // JSON object text
        std::string time;    // ISO-8601, UTC
    };

    static constexpr const char* FileName = "analytics.db";
    static std::string PathIn(const std::string& dataDir);

    // Opens or creates the outbox at `path`; an empty path (no data folder)
    // or ":memory:" gives one that touches no file. `notice` receives a
    // message when a damaged file was moved aside or could not be opened.
    static std::unique_ptr<AnalyticsOutbox> Open(const std::string& path, std::string* notice = nullptr);
    ~AnalyticsOutbox() override;

    void LevelUp(int level) override;
    void ItemAcquired(Currency currency, const std::string& context, float amount, const std::string& itemId) override;
    void ItemSpent(Currency currency, const std::string& context, int amount, const std::string& itemId) override;
    void CustomEvent(const std::string& name, const std::map<std::string, int>& values) override;

    // Everything written so far, oldest first (events still waiting in
    // memory are written first).
    std::vector<Event> All();
    // Writes what waits in memory; false while the file is held elsewhere.
    bool Flush();

    const std::string& path() const { return path_; }
    size_t pendingCount() const { return pending_.size(); }

private:
    AnalyticsOutbox() = default;
    bool Prepare();
    void Append(std::string name, std::string values);

    static constexpr size_t MaxPending = 10000;  // events kept while the file is busy

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    std::string path_;
    std::vector<Event> pending_;
    bool reported_ = false;
};

}  // namespace hop
