// A SQLite VFS around the system's default one, registered as the default
// while it lives so that the store uses it unchanged. It passes every call on
// and lets a test steer what the disk does:
// - a power cut: the chosen write, truncate, sync or delete (counted from 1)
//   fails with an I/O error, and so does every later one. restoreAfterCut()
//   then puts every file back as its last sync left it, optionally keeping
//   part of the last unsynced write (a torn write);
// - a full disk: writes, truncates and growing shared memory fail with
//   ENOSPC.
// Syncs are recorded, not performed: the shim itself models what is durable.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct sqlite3_vfs;

namespace hs::crash {

enum class CutMode {
  DropUnsynced,  // every write since the file's last sync is lost
  TearLastWrite  // ... except a part of the very last write, which reached the disk
};

class ShimVfs {
 public:
  ShimVfs();
  ~ShimVfs();
  ShimVfs(const ShimVfs&) = delete;
  ShimVfs& operator=(const ShimVfs&) = delete;

  // The operation at which the power fails; 0: never.
  void cutAt(std::uint64_t operation) { cutAt_ = operation; }
  bool powerFailed() const { return powerFailed_; }
  // Writes, truncates, syncs and deletes seen so far.
  std::uint64_t operations() const { return operations_; }
  void setDiskFull(bool full) { diskFull_ = full; }

  // After a power cut, with every connection closed: undoes every unsynced
  // change, removes files whose creation never became durable and the
  // volatile -shm files, and starts counting afresh with no cut scheduled.
  void restoreAfterCut(CutMode mode, std::mt19937_64& random);
  // Takes the files as they are now as durable and starts counting afresh.
  void forget();

  // The implementation's side, called from the VFS and file callbacks.
  struct Change {
    std::uint64_t sequence;
    std::int64_t offset;
    std::string before;  // the bytes the change overwrote or cut off
    std::int64_t sizeBefore;
    std::string written;  // what a write wrote (a torn write keeps part of it)
  };
  struct TrackedFile {
    std::vector<Change> unsynced;
    bool existenceDurable = false;
    bool mainDatabase = false;
  };
  // Counts an operation; false when the power has failed (now or before).
  bool admit();
  bool diskFull() const { return diskFull_; }
  TrackedFile& tracked(const std::string& path) { return files_[path]; }
  void forgetFile(const std::string& path) { files_.erase(path); }
  // A sync makes the file's changes durable, and (as the directory is synced
  // with a new journal) the existence of every file seen so far.
  void synced(const std::string& path);
  std::uint64_t nextSequence() { return ++sequence_; }
  sqlite3_vfs* real() const { return real_; }
  int injectedErrno() const { return injectedErrno_; }
  void setInjectedErrno(int error) { injectedErrno_ = error; }

 private:
  std::unique_ptr<sqlite3_vfs> vfs_;
  sqlite3_vfs* real_;
  std::map<std::string, TrackedFile> files_;
  std::uint64_t operations_ = 0, cutAt_ = 0, sequence_ = 0;
  bool powerFailed_ = false;
  bool diskFull_ = false;
  int injectedErrno_ = 0;
};

}  // namespace hs::crash
