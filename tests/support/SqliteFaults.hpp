#pragma once

namespace hop::test {

// Makes the disk misbehave under SQLite for as long as it lives: a shim over
// the default file system layer that fails what the chosen fault fails. The
// tests run as any user (root ignores permissions), so a read-only folder or
// a full disk is played here rather than set up for real.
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
};

}  // namespace hop::test
