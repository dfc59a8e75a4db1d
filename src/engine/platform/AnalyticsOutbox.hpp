#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AnalyticsService.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace hop {

// The local analytics service: every event goes into an outbox table of an
// SQLite file in the data folder, where an uploader can later take it from.
// A call never waits: the event is copied with its time and queued, and a
// writer thread commits the queue in batches with one prepared insert, so
// the disk (a WAL checkpoint takes over a frame), or another process holding
// the file, never stalls a frame. A file that cannot be read as an outbox is
// moved aside, never deleted, and a new one started.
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

    // Every event so far, oldest first, for tools and tests: waits (up to a
    // few seconds) for the queue to be written; what could not be written
    // yet comes last, with id 0.
    std::vector<Event> All();

    const std::string& path() const { return path_; }

private:
    AnalyticsOutbox() = default;
    bool Prepare();
    void Start();
    void Append(std::string name, std::string values);
    void Run();
    void CommitNow();  // the browser build's writer: the queue, at once, under the caller's lock
    bool WriteBatch(const std::deque<Event>& batch);

    static constexpr size_t MaxPending = 10000;  // events kept while the file cannot be written

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;  // the writer thread's only
    std::string path_;
    bool reported_ = false;  // writer thread only

    std::mutex mutex_;
    std::condition_variable wake_;     // the writer: events queued or stop
    std::condition_variable written_;  // All(): a batch was committed or failed
    std::deque<Event> queue_;
    size_t inFlight_ = 0;
    bool lastBatchFailed_ = false;
    bool stop_ = false;
    std::thread writer_;
};

}  // namespace hop
