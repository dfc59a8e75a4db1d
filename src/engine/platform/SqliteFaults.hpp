#pragma once
#include <string>

namespace hop {

// For tests: makes the disk misbehave under SQLite for as long as it lives,
// a shim over the default file system layer that fails what the chosen
// fault fails. Tests run as any user (root ignores permissions), so a
// read-only folder or a full disk is played here rather than set up for
// real. Only files opened while it lives go through it.
class SqliteFaults {
public:
    enum class Fault {
        None,
        DiskFull,     // writes and syncs fail with SQLITE_FULL
        ReadOnlyDir,  // no file can be made; writes fail with SQLITE_READONLY
        IoError,      // reads and writes fail with SQLITE_IOERR
    };
    SqliteFaults();
    ~SqliteFaults();
    SqliteFaults(const SqliteFaults&) = delete;
    SqliteFaults& operator=(const SqliteFaults&) = delete;

    static void Set(Fault fault);
    // Runs SQL on a file as a hand or another tool might (rows the game
    // never writes); false with `error` on failure.
    static bool Exec(const std::string& path, const std::string& sql, std::string& error);
};

}  // namespace hop
