#include "engine/platform/SqliteFile.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace hop {
namespace {
namespace fs = std::filesystem;
constexpr int kBusyMs = 2000;  // another process holding the lock: retry briefly

bool Usable(sqlite3* db, const SqliteFile::Spec& spec, std::string& why) {
    char* err = nullptr;
    if (sqlite3_exec(db, spec.schema, nullptr, nullptr, &err) != SQLITE_OK) {
        why = err ? err : "cannot create the tables";
        sqlite3_free(err);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    const bool ok = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) &&
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    if (!ok) {
        why = "integrity check failed";
        return false;
    }
    if (sqlite3_prepare_v2(db, spec.probe, -1, &st, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db);
        return false;
    }
    if (!spec.prepare(db)) {
        why = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

void Drop(sqlite3*& db, const SqliteFile::Spec& spec) {
    spec.unprepare();
    sqlite3_close(db);
    db = nullptr;
}
}  // namespace

sqlite3* SqliteFile::OpenRaw(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyMs);
    sqlite3_extended_result_codes(db, 1);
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
    for (int i = 2; fs::exists(aside); ++i) aside = path + ".damaged-" + stamp + "-" + std::to_string(i);
    return aside;
}

sqlite3* SqliteFile::Open(const std::string& path, const Spec& spec, std::string& usedPath, std::string* notice) {
    const bool memory = path.empty() || path == ":memory:";
    usedPath = memory ? ":memory:" : path;
    if (notice) notice->clear();
    if (!memory) {
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
    }
    std::string why;
    sqlite3* db = OpenRaw(usedPath);
    if (db && Usable(db, spec, why)) {
        if (!memory) sqlite3_exec(db, spec.pragmas, nullptr, nullptr, nullptr);
        return db;
    }
    if (why.empty() && db) why = sqlite3_errmsg(db);
    if (why.empty()) why = "cannot open the file";
    if (db) Drop(db, spec);

    std::string message;
    if (!memory && fs::exists(path)) {
        const std::string aside = AsideName(path);
        std::error_code ec;
        fs::rename(path, aside, ec);
        if (!ec) {
            for (const char* suffix : {"-wal", "-shm"}) {
                std::error_code ec2;
                if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix, ec2);
            }
            message = std::string(spec.what) + " " + path + " could not be read (" + why + "); it was moved to " +
                      aside + " and a new one was started";
            db = OpenRaw(path);
            if (db && Usable(db, spec, why)) sqlite3_exec(db, spec.pragmas, nullptr, nullptr, nullptr);
            else if (db) Drop(db, spec);
        } else {
            message = std::string(spec.what) + " " + path + " could not be read (" + why + ") nor moved aside (" +
                      ec.message() + "); " + spec.lost;
        }
    } else {
        message = std::string(spec.what) + " " + path + " could not be opened (" + why + "); " + spec.lost;
    }
    if (!db) {
        // Never write into a file we could not read.
        db = OpenRaw(":memory:");
        Usable(db, spec, why);
        usedPath = ":memory:";
    }
    if (notice) *notice = message;
    std::fprintf(stderr, "hopscape: %s\n", message.c_str());
    return db;
}

}  // namespace hop
