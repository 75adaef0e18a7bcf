/*
 * Puts a VFS in front of SQLite's default one that notes how to undo each write and truncate of a
 * named file until that file is synced. Writes, truncates, syncs and deletes pass through admit(),
 * which counts them and refuses them from the chosen operation on. restoreAfterCut() then takes
 * the files back to their synced state, optionally leaving part of the last write. A run calls
 * forget(), then cutAt(), lets the store work and close, and ends with restoreAfterCut().
 */
#include "tests/crash/vfs_shim.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace hs::crash {

namespace {

// One open file: our header, then the real VFS's file object.
struct ShimFile {
  // Must stay the first member: SQLite handles the block as a sqlite3_file, and shimFile() casts
  // that pointer back.
  sqlite3_file base;
  ShimVfs* shim;
  std::string* path;  // nullptr for files SQLite names none (temporary files)
  // The real object starts right behind this one, in the extra room that szOsFile asks SQLite for.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile& shimFile(sqlite3_file* file) {
  return *reinterpret_cast<ShimFile*>(file);
}

ShimVfs& shimOf(sqlite3_vfs* vfs) {
  return *static_cast<ShimVfs*>(vfs->pAppData);
}

// The file's current bytes in [offset, offset + amount) that exist.
std::string bytesAt(sqlite3_file* real, std::int64_t offset, std::int64_t amount,
                    std::int64_t size) {
  // Only bytes before the end of the file can be saved: for 4096 bytes at offset 512 of a
  // 1000-byte file that is 488, and for an offset past the end it is 0.
  const std::int64_t available = std::clamp<std::int64_t>(size - offset, 0, amount);
  std::string bytes(static_cast<std::size_t>(available), '\0');
  if (available > 0) real->pMethods->xRead(real, bytes.data(), static_cast<int>(available), offset);
  return bytes;
}

std::int64_t sizeOf(sqlite3_file* real) {
  sqlite3_int64 size = 0;
  real->pMethods->xFileSize(real, &size);
  return size;
}

// Returns the given code and leaves ENOSPC for vfsGetLastError() to report.
int noSpace(ShimVfs& shim, int code) {
  shim.setInjectedErrno(ENOSPC);
  return code;
}

int fileClose(sqlite3_file* file) {
  ShimFile& f = shimFile(file);
  const int code = f.real()->pMethods->xClose(f.real());
  // Only the name is freed here. The changes are kept in the shim by path, so they can still be
  // undone after the file is closed.
  delete f.path;
  return code;
}

int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = shimFile(file).real();
  return real->pMethods->xRead(real, buffer, amount, offset);
}

int fileWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  ShimFile& f = shimFile(file);
  // Asked before anything is recorded, so a refused write leaves neither the file nor the list of
  // changes touched.
  if (!f.shim->admit()) return SQLITE_IOERR_WRITE;
  if (f.shim->diskFull()) return noSpace(*f.shim, SQLITE_FULL);
  if (f.path) {
    // The old size and bytes have to be taken before the real write below replaces them.
    const std::int64_t size = sizeOf(f.real());
    f.shim->tracked(*f.path).unsynced.push_back(
        {f.shim->nextSequence(), offset, bytesAt(f.real(), offset, amount, size), size,
         std::string(static_cast<const char*>(data), static_cast<std::size_t>(amount))});
  }
  return f.real()->pMethods->xWrite(f.real(), data, amount, offset);
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
  ShimFile& f = shimFile(file);
  if (!f.shim->admit()) return SQLITE_IOERR_TRUNCATE;
  if (f.shim->diskFull()) return noSpace(*f.shim, SQLITE_IOERR_TRUNCATE);
  if (f.path) {
    const std::int64_t before = sizeOf(f.real());
    // The cut-off tail is saved with no written bytes, which is how restoreAfterCut() tells a
    // truncate from a write. Going from 8192 to 4096 saves the last 4096 bytes and the size 8192.
    f.shim->tracked(*f.path).unsynced.push_back(
        {f.shim->nextSequence(), size, bytesAt(f.real(), size, before - size, before), before, {}});
  }
  return f.real()->pMethods->xTruncate(f.real(), size);
}

int fileSync(sqlite3_file* file, int) {
  ShimFile& f = shimFile(file);
  if (!f.shim->admit()) return SQLITE_IOERR_FSYNC;
  // The real sync is not called: the power cut is simulated from the recorded changes, so dropping
  // them is what makes the data durable here. A refused sync leaves them in place to be undone.
  if (f.path) f.shim->synced(*f.path);
  return SQLITE_OK;
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = shimFile(file).real();
  return real->pMethods->xFileSize(real, size);
}

int fileLock(sqlite3_file* file, int level) {
  sqlite3_file* real = shimFile(file).real();
  return real->pMethods->xLock(real, level);
}

int fileUnlock(sqlite3_file* file, int level) {
  sqlite3_file* real = shimFile(file).real();
  return real->pMethods->xUnlock(real, level);
}

int fileCheckReservedLock(sqlite3_file* file, int* out) {
  sqlite3_file* real = shimFile(file).real();
  return real->pMethods->xCheckReservedLock(real, out);
}

int fileControl(sqlite3_file* file, int op, void* argument) {
  sqlite3_file* real = shimFile(file).real();
  return real->pMethods->xFileControl(real, op, argument);
}

int fileSectorSize(sqlite3_file* file) {
  sqlite3_file* real = shimFile(file).real();
  return real->pMethods->xSectorSize(real);
}

// No promise of atomic or power-safe writes: SQLite takes its most careful path.
int fileDeviceCharacteristics(sqlite3_file*) {
  return 0;
}

int fileShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  ShimFile& f = shimFile(file);
  // Only growing the shared memory fails on a full disk; regions that exist can still be mapped.
  if (f.shim->diskFull() && extend) return noSpace(*f.shim, SQLITE_IOERR_SHMSIZE);
  return f.real()->pMethods->xShmMap(f.real(), region, size, extend, memory);
}

int fileShmLock(sqlite3_file* file, int offset, int n, int flags) {
  sqlite3_file* real = shimFile(file).real();
  return real->pMethods->xShmLock(real, offset, n, flags);
}

void fileShmBarrier(sqlite3_file* file) {
  sqlite3_file* real = shimFile(file).real();
  real->pMethods->xShmBarrier(real);
}

int fileShmUnmap(sqlite3_file* file, int deleteFlag) {
  sqlite3_file* real = shimFile(file).real();
  return real->pMethods->xShmUnmap(real, deleteFlag);
}

// Version 2: shared memory, but no memory-mapped reads that would bypass the shim.
const sqlite3_io_methods kFileMethods = {2,
                                         fileClose,
                                         fileRead,
                                         fileWrite,
                                         fileTruncate,
                                         fileSync,
                                         fileSize,
                                         fileLock,
                                         fileUnlock,
                                         fileCheckReservedLock,
                                         fileControl,
                                         fileSectorSize,
                                         fileDeviceCharacteristics,
                                         fileShmMap,
                                         fileShmLock,
                                         fileShmBarrier,
                                         fileShmUnmap,
                                         nullptr,
                                         nullptr};

bool exists(const char* path) {
  struct stat status;
  return ::stat(path, &status) == 0;
}

int vfsOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  ShimVfs& shim = shimOf(vfs);
  ShimFile& f = shimFile(file);
  // SQLite calls xClose after a failed open only if the methods are set, so they stay null until
  // the real open has succeeded.
  f.base.pMethods = nullptr;
  // Has to be checked before the open, which may create the file.
  const bool existed = name != nullptr && exists(name);
  const int code = shim.real()->xOpen(shim.real(), name, f.real(), flags, outFlags);
  if (code != SQLITE_OK) return code;
  f.base.pMethods = &kFileMethods;
  f.shim = &shim;
  f.path = name != nullptr ? new std::string(name) : nullptr;
  if (f.path) {
    ShimVfs::TrackedFile& tracked = shim.tracked(*f.path);
    tracked.existenceDurable = tracked.existenceDurable || existed;
    tracked.mainDatabase = tracked.mainDatabase || (flags & SQLITE_OPEN_MAIN_DB) != 0;
  }
  return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
  ShimVfs& shim = shimOf(vfs);
  if (!shim.admit()) return SQLITE_IOERR_DELETE;
  // The deletion counts as durable at once, so pending changes are dropped instead of being undone
  // on a later file of the same name.
  shim.forgetFile(name);
  return shim.real()->xDelete(shim.real(), name, syncDirectory);
}

int vfsAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  sqlite3_vfs* real = shimOf(vfs).real();
  return real->xAccess(real, name, flags, out);
}

int vfsFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  sqlite3_vfs* real = shimOf(vfs).real();
  return real->xFullPathname(real, name, size, out);
}

int vfsRandomness(sqlite3_vfs* vfs, int size, char* out) {
  sqlite3_vfs* real = shimOf(vfs).real();
  return real->xRandomness(real, size, out);
}

int vfsSleep(sqlite3_vfs* vfs, int microseconds) {
  sqlite3_vfs* real = shimOf(vfs).real();
  return real->xSleep(real, microseconds);
}

int vfsCurrentTime(sqlite3_vfs* vfs, double* now) {
  sqlite3_vfs* real = shimOf(vfs).real();
  return real->xCurrentTime(real, now);
}

int vfsCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  sqlite3_vfs* real = shimOf(vfs).real();
  return real->xCurrentTimeInt64(real, now);
}

// The errno of a failure the shim made up, else the real one.
int vfsGetLastError(sqlite3_vfs* vfs, int size, char* out) {
  ShimVfs& shim = shimOf(vfs);
  if (const int error = shim.injectedErrno(); error != 0) {
    // Handed out once, so that a later real failure reports its own errno.
    shim.setInjectedErrno(0);
    return error;
  }
  return shim.real()->xGetLastError(shim.real(), size, out);
}

void writeAll(int fd, const std::string& bytes, std::int64_t offset) {
  if (!bytes.empty() && ::pwrite(fd, bytes.data(), bytes.size(), offset) < 0)
    throw std::runtime_error(std::string("restoring a file: ") + std::strerror(errno));
}

}  // namespace

// The default VFS is looked up before the shim is registered; afterwards the default would be the
// shim itself, and its calls would go round in circles.
ShimVfs::ShimVfs() : vfs_(std::make_unique<sqlite3_vfs>()), real_(sqlite3_vfs_find(nullptr)) {
  if (!real_) throw std::runtime_error("SQLite has no default VFS");
  *vfs_ = sqlite3_vfs{};
  // Version 2 is the one that adds xCurrentTimeInt64.
  vfs_->iVersion = 2;
  vfs_->szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
  vfs_->mxPathname = real_->mxPathname;
  vfs_->zName = "haulstrike-shim";
  // The callbacks find the shim through this pointer, so the object must stay at its address while
  // it is registered.
  vfs_->pAppData = this;
  vfs_->xOpen = vfsOpen;
  vfs_->xDelete = vfsDelete;
  vfs_->xAccess = vfsAccess;
  vfs_->xFullPathname = vfsFullPathname;
  vfs_->xRandomness = vfsRandomness;
  vfs_->xSleep = vfsSleep;
  vfs_->xCurrentTime = vfsCurrentTime;
  vfs_->xGetLastError = vfsGetLastError;
  vfs_->xCurrentTimeInt64 = vfsCurrentTimeInt64;
  // The 1 makes it the default, so a store that names no VFS goes through the shim.
  sqlite3_vfs_register(vfs_.get(), 1);
}

ShimVfs::~ShimVfs() {
  sqlite3_vfs_unregister(vfs_.get());
}

// Counting starts at 1, so a cut point of 0 never matches. With a cut at 3, operations 1 and 2
// pass, and the third and all later ones are refused.
bool ShimVfs::admit() {
  if (powerFailed_) return false;
  if (++operations_ == cutAt_) powerFailed_ = true;
  return !powerFailed_;
}

// Clears the changes of this file alone, but makes the existence of every tracked file durable.
void ShimVfs::synced(const std::string& path) {
  files_[path].unsynced.clear();
  for (auto& [name, file] : files_)
    file.existenceDurable = true;
}

void ShimVfs::restoreAfterCut(CutMode mode, std::mt19937_64& random) {
  struct Undo {
    const std::string* path;
    const Change* change;
  };
  // These point into files_, which therefore must not change until forget() at the end.
  std::vector<Undo> undos;
  for (const auto& [path, file] : files_)
    for (const Change& change : file.unsynced)
      undos.push_back({&path, &change});
  // Newest first across all files, so each undo meets the bytes its change left. If A and then B
  // wrote the same place, undoing B brings back A's bytes, and undoing A brings back the original.
  std::sort(undos.begin(), undos.end(),
            [](const Undo& a, const Undo& b) { return a.change->sequence > b.change->sequence; });
  for (const Undo& undo : undos) {
    const int fd = ::open(undo.path->c_str(), O_RDWR);
    if (fd < 0) continue;  // deleted since: its deletion was durable
    writeAll(fd, undo.change->before, undo.change->offset);
    // Takes off what an append added: 4096 bytes written at offset 4096 of a 6000-byte file put
    // 1904 old bytes back, then the size returns to 6000.
    if (::ftruncate(fd, undo.change->sizeBefore) != 0) throw std::runtime_error("truncate failed");
    ::close(fd);
  }
  // The list runs newest first, so the first entry with written bytes is the last write; truncates
  // are passed over.
  const auto lastWrite = std::find_if(undos.begin(), undos.end(),
                                      [](const Undo& u) { return !u.change->written.empty(); });
  if (mode == CutMode::TearLastWrite && lastWrite != undos.end()) {
    const std::string& written = lastWrite->change->written;
    constexpr std::size_t kSector = 512;
    // A long write keeps whole sectors, at least one but not all: of 4096 bytes, 512 to 3584 stay.
    // A write of one sector or less keeps any smaller number of bytes, so 24 bytes leave 0 to 23.
    std::size_t kept =
        written.size() > kSector
            ? kSector * std::uniform_int_distribution<std::size_t>(
                            1, (written.size() - 1) / kSector)(random)
            : std::uniform_int_distribution<std::size_t>(0, written.size() - 1)(random);
    const int fd = ::open(lastWrite->path->c_str(), O_RDWR);
    if (fd >= 0) {
      // The undo may have left the file ending before this offset; the gap then reads as zeros.
      writeAll(fd, written.substr(0, kept), lastWrite->change->offset);
      ::close(fd);
    }
  }
  for (const auto& [path, file] : files_) {
    if (!file.existenceDurable) ::unlink(path.c_str());
    // Shared memory does not outlive a power cut; SQLite rebuilds this index from the write-ahead
    // log.
    if (file.mainDatabase) ::unlink((path + "-shm").c_str());
  }
  forget();
}

void ShimVfs::forget() {
  files_.clear();
  // The cut point is cleared too, so cutAt() has to come after this call.
  operations_ = cutAt_ = 0;
  powerFailed_ = false;
}

}  // namespace hs::crash
