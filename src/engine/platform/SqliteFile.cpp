#include "engine/platform/SqliteFile.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace hop {
namespace {
namespace fs = std::filesystem;
constexpr int kBusyMs = 2000;  // another process holding the lock: retry briefly

// What a failed step says about the file: only these mean its bytes are bad.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct Check {
    bool ok = false;
    bool damaged = false;
    std::string why;
};

// Runs the checks that need no write: the integrity check and the probe.
Check Readable(sqlite3* db, const SqliteFile::Spec& spec) {
    Check c;
    auto fail = [&](int rc) {
        c.damaged = IsDamage(rc) || IsDamage(sqlite3_extended_errcode(db));
        c.why = sqlite3_errmsg(db);
        return c;
    };
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        sqlite3_finalize(st);
        return fail(rc);
    }
    const unsigned char* verdict = sqlite3_column_text(st, 0);
    const bool healthy = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
    sqlite3_finalize(st);
    if (!healthy) {
        c.damaged = true;
        c.why = "integrity check failed";
        return c;
    }
    rc = sqlite3_prepare_v2(db, spec.probe, -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        // A file that is a database but not one of ours (a table of another
        // shape) cannot be used and is in the way: treat it as damaged.
        c = fail(rc);
        c.damaged = c.damaged || (rc & 0xff) == SQLITE_ERROR;
        return c;
    }
    rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
    c.ok = true;
    return c;
}

// The checks of a store we write to: the tables exist (made if not), the
// file reads, the statements prepare.
Check Usable(sqlite3* db, const SqliteFile::Spec& spec) {
    Check c;
    char* err = nullptr;
    const int rc = sqlite3_exec(db, spec.schema, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        c.damaged = IsDamage(rc) || IsDamage(sqlite3_extended_errcode(db));
        c.why = err ? err : "cannot create the tables";
        sqlite3_free(err);
        return c;
    }
    c = Readable(db, spec);
    if (!c.ok) return c;
    if (!spec.prepare(db)) {
        c.ok = false;
        c.why = sqlite3_errmsg(db);
        return c;
    }
    return c;
}

void Drop(sqlite3*& db, const SqliteFile::Spec& spec) {
    spec.unprepare();
    sqlite3_close(db);
    db = nullptr;
}

}  // namespace

bool SqliteFile::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

sqlite3* SqliteFile::CopyToMemory(sqlite3* from) {
    sqlite3* mem = SqliteFile::OpenRaw(":memory:");
    if (!mem) return nullptr;
    sqlite3_backup* b = sqlite3_backup_init(mem, "main", from, "main");
    const bool ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
    sqlite3_backup_finish(b);
    if (!ok) {
        sqlite3_close(mem);
        return nullptr;
    }
    return mem;
}

sqlite3* SqliteFile::OpenRaw(const std::string& path, std::string* why) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        if (why) *why = sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyMs);
    sqlite3_extended_result_codes(db, 1);
    return db;
}

sqlite3* SqliteFile::OpenReading(const std::string& path) {
    // Without a write-ahead log the main file holds everything and is read
    // as it stands, creating nothing beside it; with one, the log must be
    // read too, through the files that are already there.
    const bool log = Exists(path + "-wal");
    sqlite3* db = nullptr;
    // Characters that mean something in a URI are escaped.
    std::string escaped = "file:";
    for (char ch : path) {
        if (ch == '?' || ch == '#' || ch == '%') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(ch));
            escaped += hex;
        } else {
            escaped += ch;
        }
    }
    escaped += log ? "?mode=ro" : "?immutable=1";
    if (sqlite3_open_v2(escaped.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyMs);
    sqlite3_extended_result_codes(db, 1);
    return db;
}

sqlite3* SqliteFile::OpenForReading(const std::string& path, const Spec& spec, std::string& error) {
    sqlite3* db = OpenReading(path);
    if (!db) {
        error = std::string(spec.what) + " " + path + " cannot be opened for reading";
        return nullptr;
    }
    // A file whose first write never happened (killed at creation) holds
    // no tables: nothing stored yet.
    sqlite3_stmt* st = nullptr;
    bool empty = false;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        empty = sqlite3_column_int(st, 0) == 0;
    sqlite3_finalize(st);
    if (empty) {
        sqlite3_close(db);
        db = OpenRaw(":memory:");
        if (!db || !Usable(db, spec).ok) {
            error = std::string(spec.what) + " " + path + " cannot be read";
            if (db) sqlite3_close(db);
            return nullptr;
        }
        return db;
    }
    const Check c = Readable(db, spec);
    if (!c.ok || !spec.prepare(db)) {
        error = std::string(spec.what) + " " + path + " cannot be read (" + (c.ok ? sqlite3_errmsg(db) : c.why) + ")";
        spec.unprepare();
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

std::string SqliteFile::AsideName(const std::string& path) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    // Two damaged files within a second must not land on each other.
    std::string aside = path + ".damaged-" + stamp;
    for (int i = 2; Exists(aside) && i < 1000; ++i) aside = path + ".damaged-" + stamp + "-" + std::to_string(i);
    return aside;
}

bool SqliteFile::Reopen(const std::string& path, const Spec& spec, sqlite3*& db) {
    sqlite3* file = OpenRaw(path);
    if (!file) return false;
    if (!Usable(file, spec).ok) {
        Drop(file, spec);
        return false;
    }
    sqlite3_exec(file, spec.pragmas, nullptr, nullptr, nullptr);
    db = file;
    return true;
}

sqlite3* SqliteFile::Open(const std::string& path, const Spec& spec, std::string& usedPath, std::string* notice,
                          bool* saving) {
    const bool memory = path.empty() || path == ":memory:";
    usedPath = memory ? ":memory:" : path;
    if (notice) notice->clear();
    if (saving) *saving = true;
    if (!memory) {
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
    }
    Check check;
    sqlite3* db = OpenRaw(usedPath, &check.why);
    if (db) {
        check = Usable(db, spec);
        if (check.ok) {
            if (!memory) sqlite3_exec(db, spec.pragmas, nullptr, nullptr, nullptr);
            return db;
        }
        if (check.why.empty()) check.why = sqlite3_errmsg(db);
        Drop(db, spec);
    } else if (check.why.empty()) {
        check.why = "cannot open the file";
    }

    std::string message;
    if (!memory && Exists(path) && !check.damaged) {
        // Healthy as far as we know, just not writable now (a full disk, a
        // read-only folder, an I/O error): play on with what it holds.
        if (sqlite3* reader = OpenReading(path)) {
            const Check read = Readable(reader, spec);
            if (read.ok)
                db = CopyToMemory(reader);
            else
                check.damaged = read.damaged;
            sqlite3_close(reader);
        }
        if (db) {
            if (!spec.prepare(db)) Drop(db, spec);
        }
        if (db) {
            message =
                std::string(spec.what) + " " + path + " cannot be written now (" + check.why + "); " + spec.unsaved;
            if (saving) *saving = false;
            std::fprintf(stderr, "hopscape: %s\n", message.c_str());
            if (notice) *notice = message;
            return db;
        }
    }
    if (!memory && Exists(path) && check.damaged) {
        const std::string aside = AsideName(path);
        std::error_code ec;
        fs::rename(path, aside, ec);
        if (!ec) {
            for (const char* suffix : {"-wal", "-shm"}) {
                std::error_code ec2;
                if (Exists(path + suffix)) fs::rename(path + suffix, aside + suffix, ec2);
            }
            message = std::string(spec.what) + " " + path + " could not be read (" + check.why + "); it was moved to " +
                      aside + " and a new one was started";
            db = OpenRaw(path);
            if (db) {
                const Check fresh = Usable(db, spec);
                if (fresh.ok)
                    sqlite3_exec(db, spec.pragmas, nullptr, nullptr, nullptr);
                else
                    Drop(db, spec);
            }
        } else {
            message = std::string(spec.what) + " " + path + " could not be read (" + check.why + ") nor moved aside (" +
                      ec.message() + "); " + spec.lost;
        }
    } else if (!memory && Exists(path)) {
        message = std::string(spec.what) + " " + path + " could not be read (" + check.why + "); " + spec.lost;
    } else {
        message = std::string(spec.what) + " " + path + " could not be opened (" + check.why + "); " + spec.lost;
    }
    if (!db) {
        // Never write into a file we could not read.
        db = OpenRaw(":memory:");
        Usable(db, spec);
        usedPath = ":memory:";
        if (saving) *saving = false;
    }
    if (notice) *notice = message;
    std::fprintf(stderr, "hopscape: %s\n", message.c_str());
    return db;
}

}  // namespace hop
