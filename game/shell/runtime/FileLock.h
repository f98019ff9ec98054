#pragma once
// Lets one copy of the program at a time change the player files of a folder, when several logins
// or windows share it: an fcntl record lock on a lock file beside the names file (fcntl locks work
// on NFS and SMB mounts too). The lock is held only while files are written, never while a message
// waits. The lock file exists only while the lock is held; one left behind by a process that died
// holds no lock any more (the lock died with the process) and is simply taken over. Within one
// program the lock also keeps its threads apart (fcntl locks are the process's, not a thread's):
// the class link writes the player files from a thread of its own.

#include <QByteArray>
#include <QString>
#include <chrono>

#include "runtime/Files.h"

namespace lexova::rt {

class FileLock {
  public:
    enum class Wait { AFewSeconds, No };
    // Waits a few seconds at most for another copy to finish (or not at all); error() says why
    // it was not taken (EAGAIN: somebody else holds it).
    explicit FileLock(const QString& path, Wait wait = Wait::AFewSeconds);
    ~FileLock();  // removes the lock file, then releases the lock
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    const FileError& error() const { return error_; }

  private:
    void tryLock(std::chrono::steady_clock::time_point deadline);

    QByteArray path_;
    int fd_ = -1;
    FileError error_;
};

}  // namespace lexova::rt
