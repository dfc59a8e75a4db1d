/*
 * Queues game events in memory and stores them in an SQLite table. The event methods build a JSON
 * text and pass it to Append, which stamps the time and queues it under mutex_; the writer thread
 * in Run takes the whole queue and commits it with WriteBatch. The browser build has no thread, so
 * Append commits through CommitNow. A failed batch goes back to the front of the queue, which
 * drops its oldest events beyond MaxPending. All reads back the stored events, followed by those
 * still waiting.
 */
#include "engine/platform/AnalyticsOutbox.hpp"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/FloatText.hpp"
#include "engine/platform/SqliteFile.hpp"
#include "engine/platform/WebStorage.hpp"

namespace hop {
namespace {
constexpr int kBusyMs = 2000;  // another process holding the file: the writer retries this long

// UTC with milliseconds: 1234 ms after the Unix epoch becomes 1970-01-01T00:00:01.234Z. The fixed
// width makes text order match time order.
std::string IsoNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    const size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(buf + n, sizeof buf - n, ".%03dZ", static_cast<int>(ms));
    return buf;
}

// The amount as the player saw it: 0.1f is recorded as 0.1, not as the
// double nearest to the float.
double AsShownDouble(float v) {
    const std::string text = FloatText::Shortest(v);
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    // Text that does not parse to its end falls back to the plain widened float.
    return end && *end == '\0' && !text.empty() ? d : v;
}

// Text from the game could hold bytes that are not UTF-8: replace them
// rather than fail the event.
std::string Dump(const nlohmann::ordered_json& v) {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An event lost to a power cut is acceptable, a stalled frame is not: WAL
// with NORMAL sync commits without waiting for the disk.
#ifdef __EMSCRIPTEN__
constexpr const char* kPragmas = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=NORMAL;";  // one process, whole files
#else
constexpr const char* kPragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
#endif
}  // namespace

std::string AnalyticsOutbox::PathIn(const std::string& dataDir) { return dataDir + "/" + FileName; }

std::unique_ptr<AnalyticsOutbox> AnalyticsOutbox::Open(const std::string& path, std::string* notice) {
    std::unique_ptr<AnalyticsOutbox> box(new AnalyticsOutbox());
    // The callbacks below capture this raw pointer; it stays valid when the unique_ptr is
    // returned, because the object itself does not move.
    AnalyticsOutbox* b = box.get();
    SqliteFile::Spec spec{"analytics outbox",
                          "CREATE TABLE IF NOT EXISTS outbox ("
                          " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                          " name TEXT NOT NULL,"
                          " \"values\" TEXT NOT NULL,"
                          " time TEXT NOT NULL)",
                          "SELECT id, name, \"values\", time FROM outbox LIMIT 1",
                          kPragmas,
                          "events of this session stay in memory",
                          "events of this session stay in memory",
                          [b](sqlite3* db) {
                              // The handle is set first because Prepare compiles its statement
                              // against db_.
                              b->db_ = db;
                              return b->Prepare();
                          },
                          [b] {
                              // SQLite refuses to close a connection that still has an open
                              // statement, so this one is finalized and both pointers are cleared.
                              sqlite3_finalize(b->insert_);
                              b->insert_ = nullptr;
                              b->db_ = nullptr;
                          }};
    box->db_ = SqliteFile::Open(path, spec, box->path_, notice);
    // Started last, since the writer uses db_ and insert_ without further setup.
    box->Start();
    return box;
}

AnalyticsOutbox::~AnalyticsOutbox() {
    {
        // Set under the lock, so the writer cannot test its wait condition, miss the flag and then
        // sleep through the notification.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    // The writer must be done before the statement and connection it uses are released. Joining
    // also lets it write what is still queued, or report it as lost.
    if (writer_.joinable()) writer_.join();
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
}

void AnalyticsOutbox::Start() {
#ifdef __EMSCRIPTEN__
    // No threads in the browser build: Append commits on the main thread,
    // and no other process shares the file.
#else
    // Off the frame, waiting out another process's lock is harmless.
    sqlite3_busy_timeout(db_, kBusyMs);
    writer_ = std::thread([this] { Run(); });
#endif
}

// Expects mutex_ to be held, as Append does. The whole queue is tried each time, so events from an
// earlier failure go out with the next one.
void AnalyticsOutbox::CommitNow() {
    std::deque<Event> batch;
    batch.swap(queue_);
    const bool ok = db_ && WriteBatch(batch);
    lastBatchFailed_ = !ok;
    if (ok) {
        WebStorage::Flush();
        return;
    }
    // Put back in front to keep the order; the trim below then drops from the oldest end.
    queue_.insert(queue_.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    while (queue_.size() > MaxPending) queue_.pop_front();
}

// One compiled insert is reused for every event; WriteBatch binds the three values anew each time.
bool AnalyticsOutbox::Prepare() {
    return sqlite3_prepare_v2(db_, "INSERT INTO outbox(name, \"values\", time) VALUES(?1, ?2, ?3)", -1, &insert_,
                              nullptr) == SQLITE_OK;
}

void AnalyticsOutbox::LevelUp(int level) {
    // The ordered JSON type keeps keys in the order they are added here, so stored texts have a
    // steady layout.
    nlohmann::ordered_json v;
    v["level"] = level;
    Append("levelUp", Dump(v));
}

void AnalyticsOutbox::ItemAcquired(Currency currency, const std::string& context, float amount,
                                   const std::string& itemId) {
    nlohmann::ordered_json v;
    v["currency"] = CurrencyName(currency);
    v["context"] = context;
    v["amount"] = AsShownDouble(amount);
    v["itemId"] = itemId;
    Append("itemAcquired", Dump(v));
}

void AnalyticsOutbox::ItemSpent(Currency currency, const std::string& context, int amount, const std::string& itemId) {
    nlohmann::ordered_json v;
    v["currency"] = CurrencyName(currency);
    v["context"] = context;
    v["amount"] = amount;
    v["itemId"] = itemId;
    Append("itemSpent", Dump(v));
}

void AnalyticsOutbox::CustomEvent(const std::string& name, const std::map<std::string, int>& values) {
    // Made an object explicitly, so an empty map is stored as {} and not as null.
    nlohmann::ordered_json v = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) v[key] = value;
    Append(name, Dump(v));
}

// The time is taken here, not at the write, so a delayed commit does not shift it. The id stays 0
// in memory, as the database numbers the row.
void AnalyticsOutbox::Append(std::string name, std::string values) {
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= MaxPending) queue_.pop_front();  // the oldest goes first
        queue_.push_back({0, std::move(name), std::move(values), IsoNow()});
#ifdef __EMSCRIPTEN__
        CommitNow();
#endif
    }
    // Notified after the lock is released, so the woken writer does not run straight into it.
    wake_.notify_one();
}

// Holds the lock except during the write, so the game can go on appending while the disk is busy.
// When stopping it keeps going until the queue is empty or a write fails.
void AnalyticsOutbox::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping, all written
        std::deque<Event> batch;
        batch.swap(queue_);  // constant time: the frame may be waiting on the lock
        // Tells All that events are still on their way although the queue looks empty.
        inFlight_ = batch.size();
        lock.unlock();
        const bool ok = WriteBatch(batch);
        if (ok) batch.clear();  // freed outside the lock
        lock.lock();
        inFlight_ = 0;
        lastBatchFailed_ = !ok;
        if (!ok && stop_) {
            // The game is closing and the file stayed held: say what is lost.
            std::fprintf(stderr, "hopscape: %zu analytics events could not be written to %s\n",
                         batch.size() + queue_.size(), path_.c_str());
            queue_.clear();
            written_.notify_all();
            break;
        }
        if (!ok) {
            // Keep them, in order, for the next try.
            queue_.insert(queue_.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
            while (queue_.size() > MaxPending) queue_.pop_front();
        }
        written_.notify_all();
        // Pauses up to a second before the retry. New events do not cut the pause short, but
        // stopping does, and then the batch gets one last try.
        if (!ok) wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_; });
    }
}

// Writes the batch as one transaction: either every event is stored or none is, so the caller can
// requeue the whole batch without duplicates.
bool AnalyticsOutbox::WriteBatch(const std::deque<Event>& batch) {
    // Takes the write lock up front, so another process's lock is met here, before any row is
    // inserted.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (size_t i = 0; rc == SQLITE_OK && i < batch.size(); ++i) {
        const Event& e = batch[i];
        // SQLITE_STATIC makes SQLite use the string without copying it; the batch outlives the
        // step, and the bindings are cleared afterwards.
        sqlite3_bind_text(insert_, 1, e.name.c_str(), static_cast<int>(e.name.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert_, 2, e.values.c_str(), static_cast<int>(e.values.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert_, 3, e.time.c_str(), static_cast<int>(e.time.size()), SQLITE_STATIC);
        rc = sqlite3_step(insert_);
        // A finished insert answers SQLITE_DONE; it is mapped to SQLITE_OK because the loop and
        // the commit go on only with that.
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        // A stepped statement must be reset before it can take new values.
        sqlite3_reset(insert_);
        sqlite3_clear_bindings(insert_);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    // Some errors make SQLite roll back by itself. Autocommit being off shows that the transaction
    // is still open and must be ended before the next BEGIN.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // The low byte is the primary code: the extended code 517 (SQLITE_BUSY_SNAPSHOT) gives 5,
    // which is SQLITE_BUSY.
    const int base = rc & 0xff;
    if (base != SQLITE_BUSY && base != SQLITE_LOCKED && !reported_) {
        // Not a passing lock (disk full, file gone read-only): say so once.
        reported_ = true;
        std::fprintf(stderr, "hopscape: cannot write to analytics outbox %s: %s\n", path_.c_str(), sqlite3_errmsg(db_));
    }
    return false;
}

// Waits up to five seconds for the writer to catch up, but not once the last batch has failed,
// since the file may stay held. Events still queued are copied under the lock and follow the
// stored ones.
std::vector<AnalyticsOutbox::Event> AnalyticsOutbox::All() {
    std::vector<Event> waiting;
    {
        std::unique_lock lock(mutex_);
        written_.wait_for(lock, std::chrono::seconds(5),
                          [this] { return (queue_.empty() && inFlight_ == 0) || lastBatchFailed_; });
        waiting.assign(queue_.begin(), queue_.end());
    }
    std::vector<Event> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT id, name, \"values\", time FROM outbox ORDER BY id", -1, &st, nullptr) ==
        SQLITE_OK) {
        auto text = [st](int col) {
            const unsigned char* t = sqlite3_column_text(st, col);
            // A NULL column has no text pointer, and building a string from it would be undefined.
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        while (sqlite3_step(st) == SQLITE_ROW) out.push_back({sqlite3_column_int64(st, 0), text(1), text(2), text(3)});
    }
    // Finalizing a null statement does nothing, so this also fits a failed prepare.
    sqlite3_finalize(st);
    out.insert(out.end(), waiting.begin(), waiting.end());
    return out;
}

}  // namespace hop
