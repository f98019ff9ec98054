#pragma once
// Lets one copy of the program at a time change the player files of a folder, when several logins
// or windows share it: an fcntl record lock on a lock file beside the names file (fcntl locks work
// on NFS and SMB mounts too). The lock is held only while files are written, never while a message
// waits. The lock file exists only while the lock is held; one left behind by a process that died
// holds no lock any more (the lock died with the process) and is simply taken over.

#include <QByteArray>
#include <QString>

#include "runtime/Files.h"

namespace lexova::rt {

class FileLock {
  public:
    // Waits a few seconds at most for another copy to finish; error() says why it was not taken.
    explicit FileLock(const QString& path);
    ~FileLock();  // removes the lock file, then releases the lock
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    const FileError& error() const { return error_; }

  private:
    QByteArray path_;
    int fd_ = -1;
    FileError error_;
};

}  // namespace lexova::rt
