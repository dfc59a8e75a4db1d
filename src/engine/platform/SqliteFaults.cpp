/*
 * Makes SQLite meet disk errors on demand by putting a shim in front of its default VFS. The
 * constructor copies the real VFS, swaps in a few functions and registers the result as the
 * default; files opened through it carry kMethods, whose entries either return an error that suits
 * the current fault or pass the call on to the real file. The fault and both VFS are globals, so
 * only one instance may live at a time: a second would take the shim for the real VFS and call
 * itself without end.
 */
#include "engine/platform/SqliteFaults.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace hop {
namespace {
SqliteFaults::Fault gFault = SqliteFaults::Fault::None;
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gShim;

struct ShimFile {
    // Has to be the first member, because SQLite's sqlite3_file pointer is cast straight to
    // ShimFile.
    sqlite3_file base;
    sqlite3_file* real;  // follows this struct in the same allocation
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

// Gives the error a write meets under the current fault. SQLITE_OK is 0, so callers can test the
// result as a condition and go on to the real file when it is false.
int WriteFault() {
    switch (gFault) {
        case SqliteFaults::Fault::DiskFull:
            return SQLITE_FULL;
        case SqliteFaults::Fault::ReadOnlyDir:
            return SQLITE_READONLY;
        case SqliteFaults::Fault::IoError:
            return SQLITE_IOERR_WRITE;
        default:
            return SQLITE_OK;
    }
}

int Close(sqlite3_file* f) {
    // Open zeroes the real file beforehand, so a null method table means there is nothing to
    // close.
    const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    // Only IoError breaks reading; with a full disk or a read-only folder the stored data can
    // still be read.
    if (gFault == SqliteFaults::Fault::IoError) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), p, n, at);
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (const int rc = WriteFault()) return rc;
    return Real(f)->pMethods->xWrite(Real(f), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (const int rc = WriteFault()) return rc;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    // A full disk keeps its own code; the other write faults become a failed fsync.
    if (const int rc = WriteFault()) return rc == SQLITE_FULL ? SQLITE_FULL : SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
// Locks pass through under every fault, so connections still exclude each other as on the real
// VFS.
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (gFault == SqliteFaults::Fault::IoError) return SQLITE_IOERR_SHMMAP;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
// Memory-mapped reads would bypass Read: never offer them.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // Success with a null pointer tells SQLite to use an ordinary Read instead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// The entries are positional and must keep the order of sqlite3_io_methods; version 3 is the one
// that includes Fetch and Unfetch.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    // The real file begins right behind the ShimFile, in the extra room the constructor asks for
    // through szOsFile.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    std::memset(shim->real, 0, static_cast<size_t>(gReal->szOsFile));
    // SQLite closes a file whose methods are set even after a failed open, so they stay null until
    // the real open has succeeded.
    f->pMethods = nullptr;
    // Looked up before the real open, which would create the file and hide the difference.
    const bool creates = (flags & SQLITE_OPEN_CREATE) && name && ::access(name, F_OK) != 0;
    // An existing file still opens in a read-only folder; a new one, or a temporary one without a
    // name, does not.
    if (gFault == SqliteFaults::Fault::ReadOnlyDir && (creates || !name)) return SQLITE_CANTOPEN;
    if (gFault == SqliteFaults::Fault::IoError) return SQLITE_IOERR;
    const int rc = gReal->xOpen(gReal, name, shim->real, flags, outFlags);
    if (rc == SQLITE_OK) f->pMethods = &kMethods;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int sync) {
    if (const int rc = WriteFault()) return rc == SQLITE_FULL ? SQLITE_OK : SQLITE_IOERR_DELETE;
    return gReal->xDelete(gReal, name, sync);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return gReal->xFullPathname(gReal, name, n, out); }
}  // namespace

SqliteFaults::SqliteFaults() {
    // Makes sure the built-in VFS are registered, so the lookup below finds one.
    sqlite3_initialize();
    gReal = sqlite3_vfs_find(nullptr);
    // Copying everything first keeps the entries not replaced below, such as time and randomness,
    // those of the real VFS.
    gShim = *gReal;
    gShim.zName = "hopscape-faults";
    // SQLite allocates this many bytes per open file: with a 16-byte ShimFile and a real size of
    // 120 it would be 136, the real part starting at byte 16.
    gShim.szOsFile = static_cast<int>(sizeof(ShimFile)) + gReal->szOsFile;
    gShim.xOpen = Open;
    gShim.xDelete = Delete;
    gShim.xAccess = Access;
    gShim.xFullPathname = FullPathname;
    gShim.pNext = nullptr;
    // The 1 makes the shim the default, so code that names no VFS opens its files through it.
    sqlite3_vfs_register(&gShim, 1);
    gFault = Fault::None;
}

SqliteFaults::~SqliteFaults() {
    gFault = Fault::None;
    sqlite3_vfs_unregister(&gShim);
    // The real VFS was never removed; registering it again only makes it the default once more.
    sqlite3_vfs_register(gReal, 1);
}

void SqliteFaults::Set(Fault fault) { gFault = fault; }

// Runs the SQL on a connection of its own through the default VFS, so a fault that is set applies
// here too.
bool SqliteFaults::Exec(const std::string& path, const std::string& sql, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed.
        error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return false;
    }
    char* err = nullptr;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) == SQLITE_OK;
    if (!ok) error = err ? err : "failed";
    sqlite3_free(err);
    sqlite3_close(db);
    return ok;
}

}  // namespace hop
