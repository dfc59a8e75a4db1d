/*
 * Keeps settings as rows of one SQLite table and carries on in memory when the file stops taking
 * writes. Setters build an Op for Write, which applies it directly or, between Begin and Commit,
 * also logs it for a replay. When the file refuses, KeepInMemory swaps the connection for a copy;
 * TrySaving later puts the rows back and swaps the file in again. The connection and its three
 * prepared statements change together, since a statement works only on the database it was
 * compiled for.
 */
#include "engine/platform/SettingsStore.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "engine/platform/SqliteFile.hpp"
#include "engine/platform/WebStorage.hpp"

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
// One row per key: is_int says which value column counts, and the writers set the other to 0 or an
// empty text. IF NOT EXISTS lets this run on a database that already has the table.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " is_int INTEGER NOT NULL,"
    " int_value INTEGER NOT NULL DEFAULT 0,"
    " string_value TEXT NOT NULL DEFAULT '')";
constexpr const char* kUnsaved =
    "progress cannot be saved now; the game plays on with what the file holds and saves once it can";

std::string Text(sqlite3_stmt* st, int column) {
    const unsigned char* t = sqlite3_column_text(st, column);
    // The length is asked for after the text, so it counts the bytes of the UTF-8 form, and zero
    // bytes inside a value survive.
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(st, column)))
             : std::string();
}
}  // namespace

SettingsStore::SettingsStore() {
    spec_ = SqliteFile::Spec{"settings file",
                             kSchema,
                             "SELECT key, is_int, int_value, string_value FROM settings LIMIT 1",
                             kPragmas,
                             "progress of this session will not be saved",
                             kUnsaved,
                             [this](sqlite3* db) {
                                 // db_ comes first because Prepare compiles its statements against
                                 // it.
                                 db_ = db;
                                 return Prepare();
                             },
                             [this] { Unprepare(); }};
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& path, std::string* notice) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->filePath_ = path;
    store->db_ = SqliteFile::Open(path, store->spec_, store->path_, notice, &store->saving_);
    // A file that exists but could not be read is never written over by
    // what this session makes of it.
    if (!store->saving_ && store->path_ == ":memory:" && SqliteFile::Exists(path)) store->mayRetry_ = false;
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenForReading(const std::string& path, std::string& error) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->filePath_ = path;
    store->path_ = path;
    store->readOnly_ = true;
    // A path that cannot be looked at (a symlink loop, a name too long) is
    // an error, not an empty store.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A missing file may arrive as an error too; only that one passes on to the empty store below.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        error = "settings file " + path + " cannot be read (" + ec.message() + ")";
        return nullptr;
    }
    if (!std::filesystem::exists(status)) {
        // Nothing stored yet reads as an empty store, made nowhere.
        sqlite3* db = SqliteFile::OpenRaw(":memory:");
        char* err = nullptr;
        sqlite3_exec(db, kSchema, nullptr, nullptr, &err);
        sqlite3_free(err);
        // The hook sets db_ and compiles the statements, which need the table made just above.
        store->spec_.prepare(db);
        return store;
    }
    sqlite3* db = SqliteFile::OpenForReading(path, store->spec_, error);
    if (!db) return nullptr;
    store->db_ = db;
    return store;
}

SettingsStore::~SettingsStore() { Close(); }

// Compiles the statements on db_ and stops at the first failure, which also happens when the table
// is missing. The upsert replaces the kind and both value columns, so a key that turns from int to
// string keeps no stale number.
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

// Finalizing a null statement does nothing, so this also works on a half-prepared store. It clears
// db_ without closing the connection, so a caller that still has to close it must keep the handle.
void SettingsStore::Unprepare() {
    sqlite3_finalize(get_);
    sqlite3_finalize(put_);
    sqlite3_finalize(del_);
    get_ = put_ = del_ = nullptr;
    db_ = nullptr;
}

void SettingsStore::Close() {
    // Saved first, as Unprepare clears db_. The statements go before the connection, because
    // sqlite3_close refuses to close one that still has any.
    sqlite3* db = db_;
    Unprepare();
    sqlite3_close(db);
}

// Reads the kind and value from three columns starting at `first`: 0 in Find, 1 in All, where the
// key comes before them. With `first` 1, an int is taken from column 2 and a string from column 3.
// On false the row counts as absent, though out.isInt may already have changed.
bool SettingsStore::ReadRow(sqlite3_stmt* st, int first, Entry& out) const {
    const int kind = sqlite3_column_type(st, first);
    // Tested before the conversion, which would turn NULL into 0 and so into a valid string kind.
    if (kind == SQLITE_NULL) return false;
    const int isInt = sqlite3_column_int(st, first);
    if (isInt != 0 && isInt != 1) return false;
    out.isInt = isInt == 1;
    const int valueColumn = first + (out.isInt ? 1 : 2);
    if (sqlite3_column_type(st, valueColumn) == SQLITE_NULL) return false;
    if (out.isInt)
        out.intValue = sqlite3_column_int(st, valueColumn);
    else
        out.stringValue = Text(st, valueColumn);
    return true;
}

bool SettingsStore::Find(const std::string& key, Entry& out) {
    if (!get_) return false;
    sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = false;
    if (sqlite3_step(get_) == SQLITE_ROW) {
        out.key = key;
        found = ReadRow(get_, 0, out);
    }
    // A statement left standing on its row would keep a read transaction open.
    sqlite3_reset(get_);
    return found;
}

bool SettingsStore::HasKey(const std::string& key) {
    Entry e;
    return Find(key, e);
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    Entry e;
    // Kinds are not converted: a key stored as a string gives the default here, even if its text
    // is a number.
    return Find(key, e) && e.isInt ? e.intValue : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    Entry e;
    return Find(key, e) && !e.isInt ? e.stringValue : defaultValue;
}

bool SettingsStore::Apply(const Op& op) {
    if (!put_) return false;
    const Entry& e = op.entry;
    // Both statements take the key as parameter 1; the other three exist only in the upsert.
    sqlite3_stmt* st = op.kind == Op::Kind::Put ? put_ : del_;
    sqlite3_bind_text(st, 1, e.key.c_str(), static_cast<int>(e.key.size()), SQLITE_TRANSIENT);
    if (op.kind == Op::Kind::Put) {
        sqlite3_bind_int(st, 2, e.isInt ? 1 : 0);
        sqlite3_bind_int(st, 3, e.intValue);
        sqlite3_bind_text(st, 4, e.stringValue.c_str(), static_cast<int>(e.stringValue.size()), SQLITE_TRANSIENT);
    }
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

bool SettingsStore::Exec(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Applies one change, and returns true only if it took effect while saving_ is set. In a batch the
// op is logged before it is tried, so Commit can replay the failed one as well. Outside a batch, a
// refused write moves the store into memory and is applied again there, so later reads still see
// the new value.
bool SettingsStore::Write(const Op& op) {
    if (readOnly_) return false;
    if (batchDepth_ > 0) {
        batch_.push_back(op);
        // After a failed write the file's transaction is gone; the rest is
        // replayed by Commit.
        if (batchFailed_) return false;
        if (!Apply(op)) {
            batchFailed_ = true;
            return false;
        }
        return saving_;
    }
    // If TrySaving succeeds, db_ is the file again and the op takes the ordinary path below.
    if (!saving_ && !TrySaving()) {
        Apply(op);  // kept for this session
        return false;
    }
    if (Apply(op)) {
        if (saving_) WebStorage::Flush();
        return saving_;
    }
    // Already running in memory, so there is no file to fall back from.
    if (!saving_) return false;
    KeepInMemory(sqlite3_errmsg(db_));
    Apply(op);
    return false;
}

bool SettingsStore::SetInt(const std::string& key, int value) { return Write({Op::Kind::Put, {key, true, value, ""}}); }

bool SettingsStore::SetString(const std::string& key, const std::string& value) {
    return Write({Op::Kind::Put, {key, false, 0, value}});
}

void SettingsStore::DeleteKey(const std::string& key) { Write({Op::Kind::Delete, {key, true, 0, ""}}); }

void SettingsStore::Begin() {
    // The depth is counted even for a read-only store, so that each Commit finds its Begin; only
    // the outermost one opens a transaction.
    if (batchDepth_++ > 0 || readOnly_) return;
    batch_.clear();
    batchFailed_ = false;
    // Retried before the transaction starts, since changing connections in the middle would lose
    // it. Write makes no such attempt inside a batch.
    if (!saving_) TrySaving();
    // IMMEDIATE takes the write lock now, so the commit cannot meet a
    // writer that came in between.
    if (!Exec("BEGIN IMMEDIATE")) batchFailed_ = true;
}

// Ends a batch. With Begin, Begin, Commit, Commit the depth runs 1, 2, 1, 0, and only the last
// call commits. If that fails, the logged ops are replayed in order in memory, and the answer is
// false even when the replay works, because nothing reached the file.
bool SettingsStore::Commit() {
    if (batchDepth_ == 0) return false;
    // An inner Commit on a writable store returns true before the outcome is known; only the
    // outermost result tells whether the batch was saved.
    if (--batchDepth_ > 0 || readOnly_) return !readOnly_;
    std::vector<Op> ops = std::move(batch_);
    batch_.clear();
    if (!batchFailed_ && Exec("COMMIT")) {
        if (saving_) WebStorage::Flush();
        return saving_;
    }
    // Read before the ROLLBACK, which would replace the message.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "no store";
    // Drops the half-done batch, so the replay starts from the rows as they were before Begin.
    Exec("ROLLBACK");
    if (saving_) KeepInMemory(why);
    bool ok = Exec("BEGIN");
    // Apply stands left of `&& ok`, so it runs for the remaining ops even after one has failed.
    for (const Op& op : ops) ok = Apply(op) && ok;
    Exec(ok ? "COMMIT" : "ROLLBACK");
    batchFailed_ = false;
    return false;
}

void SettingsStore::KeepInMemory(const std::string& why) {
    sqlite3* copy = SqliteFile::CopyToMemory(db_);
    // Without a copy the file's rows are unknown: never write them back.
    if (!copy) {
        copy = SqliteFile::OpenRaw(":memory:");
        mayRetry_ = false;
    }
    // Closed only after the copy was made, since the copy is read from this connection.
    Close();
    char* err = nullptr;
    // The empty fallback has no table yet; on a real copy this changes nothing.
    sqlite3_exec(copy, kSchema, nullptr, nullptr, &err);
    sqlite3_free(err);
    spec_.prepare(copy);
    saving_ = false;
    std::fprintf(stderr, "hopscape: settings file %s cannot be written now (%s); %s\n", filePath_.c_str(), why.c_str(),
                 kUnsaved);
}

bool SettingsStore::TrySaving() {
    // With no file to return to, or no need to, the store stays as it is and saving_ is the
    // answer.
    if (saving_ || readOnly_ || !mayRetry_ || filePath_.empty() || filePath_ == ":memory:") return saving_;
    const std::vector<Entry> held = All();
    sqlite3* file = nullptr;
    // The probe's hooks do nothing, so opening the file leaves db_ and its statements on the copy
    // until the rows are across.
    SqliteFile::Spec probe = spec_;
    probe.prepare = [](sqlite3*) { return true; };
    probe.unprepare = [] {};
    if (!SqliteFile::Reopen(filePath_, probe, file)) return false;
    // The copy in memory started as the file and holds every change since:
    // its rows go back in one transaction. Rows it does not know stay.
    bool ok = sqlite3_exec(file, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* put = nullptr;
    ok = ok && sqlite3_prepare_v2(file,
                                  "INSERT OR REPLACE INTO settings(key, is_int, int_value, string_value) "
                                  "VALUES(?1, ?2, ?3, ?4)",
                                  -1, &put, nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < held.size(); ++i) {
        const Entry& e = held[i];
        sqlite3_bind_text(put, 1, e.key.c_str(), static_cast<int>(e.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(put, 2, e.isInt ? 1 : 0);
        sqlite3_bind_int(put, 3, e.intValue);
        sqlite3_bind_text(put, 4, e.stringValue.c_str(), static_cast<int>(e.stringValue.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(put) == SQLITE_DONE;
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    ok = ok && sqlite3_exec(file, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // On failure the copy stays in use and the file gets no partial set of rows. The ROLLBACK may
    // find no open transaction; its error is ignored.
    if (!ok) {
        sqlite3_exec(file, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(file);
        return false;
    }
    // The copy is given up only once its rows are committed in the file; the hook then points db_
    // and the statements at the file.
    Close();
    spec_.prepare(file);
    saving_ = true;
    path_ = filePath_;
    WebStorage::Flush();
    std::fprintf(stderr, "hopscape: settings file %s can be written again; progress is saved\n", filePath_.c_str());
    return true;
}

// Lists the readable rows in key order, or nothing if the query cannot be compiled. TrySaving
// writes back exactly this list, so a row skipped here is not restored by it.
std::vector<SettingsStore::Entry> SettingsStore::All() {
    std::vector<Entry> out;
    sqlite3_stmt* st = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, "SELECT key, is_int, int_value, string_value FROM settings ORDER BY key", -1,
                                   &st, nullptr) != SQLITE_OK)
        return out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        Entry e;
        if (sqlite3_column_type(st, 0) == SQLITE_NULL || !ReadRow(st, 1, e)) continue;
        e.key = Text(st, 0);
        out.push_back(std::move(e));
    }
    sqlite3_finalize(st);
    return out;
}

}  // namespace hop
