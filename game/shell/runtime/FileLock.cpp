#include "runtime/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace lexova::rt {

namespace {
constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr auto kLongestPause = std::chrono::milliseconds(20);

// The paths locked by a thread of this program.
std::mutex heldMutex;
std::condition_variable heldChanged;
std::set<QByteArray> heldPaths;

bool takeAmongThreads(const QByteArray& path, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(heldMutex);
    if (!heldChanged.wait_until(lock, deadline, [&] { return !heldPaths.count(path); }))
        return false;
    heldPaths.insert(path);
    return true;
}

void releaseAmongThreads(const QByteArray& path) {
    {
        const std::lock_guard lock(heldMutex);
        heldPaths.erase(path);
    }
    heldChanged.notify_all();
}

// The lock file, created with the folder's sharing so that every login can lock it.
int openLockFile(const QByteArray& path, const QString& name) {
    for (;;) {
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            if (const auto shared = sharedFileMode(name)) ::fchmod(fd, *shared);
            return fd;
        }
        if (errno != EEXIST) return -1;
        fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT) return fd;
        // Removed by its holder between the two opens: create it again.
    }
}

bool lockWholeFile(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return ::fcntl(fd, F_SETLK, &whole) == 0;
}

// Whether the locked file is still the one at the path: the holder before us may have removed
// it, and then a third copy may already hold a new one there.
bool stillInPlace(int fd, const QByteArray& path) {
    struct stat locked {};
    struct stat current {};
    return ::fstat(fd, &locked) == 0 && ::stat(path.constData(), &current) == 0 &&
           locked.st_dev == current.st_dev && locked.st_ino == current.st_ino;
}
}  // namespace

FileLock::FileLock(const QString& path, Wait wait) : path_(QFile::encodeName(path)) {
    const auto deadline = std::chrono::steady_clock::now() +
                          (wait == Wait::No ? std::chrono::seconds(0) : kLongestWait);
    if (!takeAmongThreads(path_, deadline)) {
        error_ = FileError::fromErrno(EAGAIN);
        return;
    }
    tryLock(deadline);
    if (fd_ < 0) releaseAmongThreads(path_);
}

void FileLock::tryLock(std::chrono::steady_clock::time_point deadline) {
    auto pause = std::chrono::milliseconds(1);
    int fd = -1;
    while (fd_ < 0) {
        if (fd < 0) fd = openLockFile(path_, QFile::decodeName(path_));
        if (fd < 0) {
            error_ = FileError::fromErrno(errno);
            return;
        }
        if (lockWholeFile(fd)) {
            if (stillInPlace(fd, path_)) {
                fd_ = fd;
                return;
            }
            ::close(fd);
            fd = -1;
            continue;
        }
        if (errno != EACCES && errno != EAGAIN) {
            error_ = FileError::fromErrno(errno);
            ::close(fd);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error_ = FileError::fromErrno(EAGAIN);
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
}

FileLock::~FileLock() {
    if (fd_ < 0) return;
    ::unlink(path_.constData());
    ::close(fd_);
    releaseAmongThreads(path_);
}

}  // namespace lexova::rt
