/*
 * Keeps key-value settings in one SQLite table, each row holding an integer or a string with a
 * flag for which. Open checks the file before accepting it; one that fails is renamed aside and
 * replaced by a new one, and when that does not work the session runs on an in-memory database.
 * Reads, writes and deletes then reuse three statements compiled once by Prepare, each going
 * through bind, step and reset. The statements belong to the connection, so they have to be
 * finalized before it closes.
 */
#include "engine/SettingsStore.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace hop {
namespace {
constexpr int kBusyMs = 2000;  // another process holding the lock: retry briefly

// Uses UTC, so the names sort by time and do not jump with daylight saving.
std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Check that the file is a store we can read: a valid database with our
// table (created if the database is new).
bool Usable(sqlite3* db, std::string& why) {
    char* err = nullptr;
    const char* schema =
        "CREATE TABLE IF NOT EXISTS settings ("
        " key TEXT PRIMARY KEY NOT NULL,"
        " is_int INTEGER NOT NULL,"
        " int_value INTEGER NOT NULL DEFAULT 0,"
        " string_value TEXT NOT NULL DEFAULT '')";
    // IF NOT EXISTS leaves a present table as it is, whatever its columns, which is why the SELECT
    // further down tests them. A file that is not a database fails here.
    if (sqlite3_exec(db, schema, nullptr, nullptr, &err) != SQLITE_OK) {
        why = err ? err : "cannot create the settings table";
        sqlite3_free(err);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    // An intact database gives a single row reading ok; otherwise the rows describe problems.
    bool ok = sqlite3_step(st) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    if (!ok) why = "integrity check failed";
    sqlite3_finalize(st);
    if (!ok) return false;
    // Compiling the query fails if a column is missing; stepping it once then reads real data. An
    // empty table gives SQLITE_DONE, which is as good as a row.
    if (sqlite3_prepare_v2(db, "SELECT key, is_int, int_value, string_value FROM settings LIMIT 1", -1, &st,
                           nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

sqlite3* OpenDb(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed too;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyMs);
    sqlite3_extended_result_codes(db, 1);
    return db;
}
}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, std::string* notice) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->path_ = path;
    const bool memory = path == ":memory:";
    if (!memory) {
        // A failure here is not reported: if the folder is really missing, opening the file fails
        // next.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    }
    std::string why;
    store->db_ = OpenDb(path);
    if (store->db_ && Usable(store->db_, why) && store->Prepare()) {
        if (!memory) {
            // WAL keeps readers and a writer in two processes out of each
            // other's way; FULL sync makes each commit durable on return.
            sqlite3_exec(store->db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        }
        return store;
    }
    // The text has to be taken before the handle is closed. why is still empty when Prepare
    // failed; with no handle at all the fixed text is used.
    if (why.empty() && store->db_) why = sqlite3_errmsg(store->db_);
    if (why.empty()) why = "cannot open the file";
    // sqlite3_close refuses to close while statements are open, so they go first. The pointers are
    // then cleared because Prepare and the destructor use them again.
    sqlite3_finalize(store->get_);
    sqlite3_finalize(store->put_);
    sqlite3_finalize(store->del_);
    store->get_ = store->put_ = store->del_ = nullptr;
    sqlite3_close(store->db_);
    store->db_ = nullptr;

    std::string message;
    bool movedAside = false;
    if (!memory && std::filesystem::exists(path)) {
        // Never onto an earlier damaged file: a second one in the same
        // second gets a counter.
        std::string aside = path + ".damaged-" + Timestamp();
        for (int n = 2; std::filesystem::exists(aside); ++n) aside = path + ".damaged-" + Timestamp() + "-" + std::to_string(n);
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        if (!ec) {
            movedAside = true;
            // SQLite finds these side files by the database's name, so they have to follow it;
            // left behind they would sit beside the new database.
            for (const char* suffix : {"-wal", "-shm"}) {
                std::error_code ec2;
                if (std::filesystem::exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix, ec2);
            }
            message = "settings file " + path + " could not be read (" + why + "); it was moved to " + aside +
                      " and the game starts from defaults";
        } else {
            message = "settings file " + path + " could not be read (" + why + ") nor moved aside (" + ec.message() +
                      "); progress of this session will not be saved";
        }
    } else {
        message = "settings file " + path + " could not be opened (" + why + "); progress of this session will not be saved";
    }
    if (movedAside) {
        store->db_ = OpenDb(path);
        if (!(store->db_ && Usable(store->db_, why) && store->Prepare())) {
            sqlite3_close(store->db_);
            store->db_ = nullptr;
        } else {
            sqlite3_exec(store->db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        }
    }
    if (!store->db_) {
        // Never touch a file we could not read: keep this session in memory.
        store->db_ = OpenDb(":memory:");
        Usable(store->db_, why);
        store->Prepare();
        store->path_ = ":memory:";
    }
    // A store that opened normally has returned above, so notice is left untouched in that case.
    if (notice) *notice = message;
    std::fprintf(stderr, "hopscape: %s\n", message.c_str());
    return store;
}

SettingsStore::~SettingsStore() {
    sqlite3_finalize(get_);
    sqlite3_finalize(put_);
    sqlite3_finalize(del_);
    sqlite3_close(db_);
}

// Needs the settings table, because SQLite resolves table and column names when compiling; hence
// the call after Usable. The chain stops at the first failure. The upsert replaces all three value
// columns, so a key can change from integer to string.
bool SettingsStore::Prepare() {
    return sqlite3_prepare_v2(db_, "SELECT is_int, int_value, string_value FROM settings WHERE key = ?1", -1, &get_,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_,
                              "INSERT INTO settings(key, is_int, int_value, string_value) VALUES(?1, ?2, ?3, ?4) "
                              "ON CONFLICT(key) DO UPDATE SET is_int = excluded.is_int, "
                              "int_value = excluded.int_value, string_value = excluded.string_value",
                              -1, &put_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &del_, nullptr) == SQLITE_OK;
}

bool SettingsStore::HasKey(const std::string& key) {
    sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(get_) == SQLITE_ROW;
    // Reset ends the read and lets the next call bind again; binding a statement still in mid-step
    // fails.
    sqlite3_reset(get_);
    return found;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int value = defaultValue;
    // A string stored under the key counts as absent here and yields the default; there is no
    // conversion.
    if (sqlite3_step(get_) == SQLITE_ROW && sqlite3_column_int(get_, 0) == 1) value = sqlite3_column_int(get_, 1);
    sqlite3_reset(get_);
    return value;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::string value = defaultValue;
    if (sqlite3_step(get_) == SQLITE_ROW && sqlite3_column_int(get_, 0) == 0)
        value = reinterpret_cast<const char*>(sqlite3_column_text(get_, 2));
    // The column text is valid only until the reset, so it is copied into value first.
    sqlite3_reset(get_);
    return value;
}

// Inserts or overwrites one row and returns whether it was stored. healthy_ drops on the first
// failure, so a full disk logs one message and not one per write; later failures show only in the
// return value. The reset reports the step's error again, so sqlite3_errmsg still describes it.
bool SettingsStore::Write(const std::string& key, bool isInt, int intValue, const std::string& stringValue) {
    sqlite3_bind_text(put_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(put_, 2, isInt ? 1 : 0);
    sqlite3_bind_int(put_, 3, intValue);
    sqlite3_bind_text(put_, 4, stringValue.c_str(), static_cast<int>(stringValue.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(put_);
    sqlite3_reset(put_);
    if (rc != SQLITE_DONE && healthy_) {
        healthy_ = false;
        std::fprintf(stderr, "hopscape: cannot save setting \"%s\" to %s: %s\n", key.c_str(), path_.c_str(),
                     sqlite3_errmsg(db_));
    }
    return rc == SQLITE_DONE;
}

void SettingsStore::SetInt(const std::string& key, int value) { Write(key, true, value, ""); }

void SettingsStore::SetString(const std::string& key, const std::string& value) { Write(key, false, 0, value); }

void SettingsStore::DeleteKey(const std::string& key) {
    sqlite3_bind_text(del_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(del_);
    sqlite3_reset(del_);
}

std::vector<SettingsStore::Entry> SettingsStore::All() {
    std::vector<Entry> out;
    // A statement of its own leaves get_ free. If it cannot be compiled, the list is empty.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, is_int, int_value, string_value FROM settings ORDER BY key", -1, &st,
                           nullptr) != SQLITE_OK)
        return out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        Entry e;
        e.key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        e.isInt = sqlite3_column_int(st, 1) == 1;
        e.intValue = sqlite3_column_int(st, 2);
        e.stringValue = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
        out.push_back(std::move(e));
    }
    sqlite3_finalize(st);
    return out;
}

}  // namespace hop
