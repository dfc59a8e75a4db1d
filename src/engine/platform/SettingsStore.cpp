#include "engine/platform/SettingsStore.hpp"

#include "engine/platform/WebStorage.hpp"

#include <sqlite3.h>

#include <cstdio>

#include "engine/platform/SqliteFile.hpp"

namespace hop {
namespace {
#ifdef __EMSCRIPTEN__
// One process in the browser, and the storage copies whole files: each
// commit lands in the file itself.
constexpr const char* kPragmas = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;";
#else
// WAL keeps readers and a writer in two processes out of each other's way;
// FULL sync makes each commit durable on return.
constexpr const char* kPragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
#endif
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " is_int INTEGER NOT NULL,"
    " int_value INTEGER NOT NULL DEFAULT 0,"
    " string_value TEXT NOT NULL DEFAULT '')";
}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, std::string* notice) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    SettingsStore* s = store.get();
    SqliteFile::Spec spec{
        "settings file",
        kSchema,
        "SELECT key, is_int, int_value, string_value FROM settings LIMIT 1",
        kPragmas,
        "progress of this session will not be saved",
        [s](sqlite3* db) {
            s->db_ = db;
            return s->Prepare();
        },
        [s] {
            sqlite3_finalize(s->get_);
            sqlite3_finalize(s->put_);
            sqlite3_finalize(s->del_);
            s->get_ = s->put_ = s->del_ = nullptr;
            s->db_ = nullptr;
        }};
    store->db_ = SqliteFile::Open(path, spec, store->path_, notice);
    return store;
}

SettingsStore::~SettingsStore() {
    sqlite3_finalize(get_);
    sqlite3_finalize(put_);
    sqlite3_finalize(del_);
    sqlite3_close(db_);
}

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
    sqlite3_reset(get_);
    return found;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int value = defaultValue;
    if (sqlite3_step(get_) == SQLITE_ROW && sqlite3_column_int(get_, 0) == 1) value = sqlite3_column_int(get_, 1);
    sqlite3_reset(get_);
    return value;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::string value = defaultValue;
    if (sqlite3_step(get_) == SQLITE_ROW && sqlite3_column_int(get_, 0) == 0)
        value = reinterpret_cast<const char*>(sqlite3_column_text(get_, 2));
    sqlite3_reset(get_);
    return value;
}

bool SettingsStore::Write(const std::string& key, bool isInt, int intValue, const std::string& stringValue) {
    sqlite3_bind_text(put_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(put_, 2, isInt ? 1 : 0);
    sqlite3_bind_int(put_, 3, intValue);
    sqlite3_bind_text(put_, 4, stringValue.c_str(), static_cast<int>(stringValue.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(put_);
    sqlite3_reset(put_);
    if (rc == SQLITE_DONE) WebStorage::Flush();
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
    if (sqlite3_step(del_) == SQLITE_DONE) WebStorage::Flush();
    sqlite3_reset(del_);
}

std::vector<SettingsStore::Entry> SettingsStore::All() {
    std::vector<Entry> out;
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
