/*
 * Carries out file work through POSIX calls and Qt, turning failures into FileError values, most
 * of them built from errno right after the failing call. Whole files are read in one go and
 * replaced by way of a temporary file that is renamed over the old one, so a reader meets either
 * the old content or the new. RecordFile instead keeps one descriptor open and changes records in
 * place by offset; open() must succeed before records are read or written. Both ways of creating a
 * file take their permissions from sharedFileMode.
 */
#include "runtime/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "runtime/PlainText.h"
#include "runtime/Text.h"

namespace lexova::rt {

namespace {
QByteArray native(const QString& path) { return QFile::encodeName(path); }

FileError lastError() { return FileError::fromErrno(errno); }

// Loops because pwrite may accept only part of the bytes or be interrupted by a signal; `done`
// moves both the source and the file position, so the next round continues where the last one
// stopped.
FileError writeAll(int fd, const QByteArray& bytes, off_t offset) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, bytes.size() - done, offset + done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        done += n;
    }
    return {};
}
}  // namespace

FileError FileError::fromErrno(int number) {
    return FileError{number, QString::fromLocal8Bit(std::strerror(number))};
}

FileProbe probeFile(const QString& path) {
    struct stat st {};
    if (path.isEmpty()) return {};
    if (::stat(native(path).constData(), &st) == 0)
        return FileProbe{S_ISREG(st.st_mode), !S_ISREG(st.st_mode), {}};
    // ENOTDIR means that a parent in the path is no folder, so the file cannot exist: absence, not
    // a failure.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return FileProbe{false, false, lastError()};
}

// Unlike probeFile, a missing file is a failure here, with ENOENT as its number.
FileError Kill(const QString& path) {
    if (::unlink(native(path).constData()) != 0) return lastError();
    return {};
}

std::optional<QByteArray> readBytes(const QString& path, FileError& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The number must not be 0, or failed() would take this for success; EIO stands in when
        // errno was not set.
        error = FileError::fromErrno(errno ? errno : EIO);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll returns what it got before a read error, so without this test a cut-off file would
    // pass for a whole one.
    if (file.error() != QFileDevice::NoError) {
        error = FileError::fromErrno(EIO);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<QString>> readLines(const QString& path, FileError& error) {
    const auto bytes = readBytes(path, error);
    if (!bytes) return std::nullopt;
    std::vector<QString> lines;
    for (const std::string& line : plain::splitLines(
             plain::decodeText({bytes->constData(), static_cast<size_t>(bytes->size())})))
        lines.push_back(fromUtf8(line));
    return lines;
}

std::optional<unsigned> sharedFileMode(const QString& path) {
    struct stat folder {};
    if (::stat(native(QFileInfo(path).absolutePath()).constData(), &folder) != 0) return {};
    // The write bits sit at the same places in folder and file modes, so they can be added
    // directly: a 0775 folder leaves 0020, which gives 0664.
    const mode_t othersWrite = folder.st_mode & (S_IWGRP | S_IWOTH);
    if (othersWrite == 0) return {};
    return 0644 | othersWrite;
}

FileError writeLines(const QString& path, const std::vector<QString>& lines) {
    std::vector<std::string> utf8;
    utf8.reserve(lines.size());
    for (const QString& line : lines) utf8.push_back(line.toStdString());
    return replaceFile(path, QByteArray::fromStdString(plain::crlfLines(utf8)));
}

FileError replaceFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    // The temporary file must be in the target's folder, since rename cannot cross file systems.
    // mkstemp fills in the X's in place, so `pattern` holds the real name from then on.
    QByteArray pattern = native(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return lastError();
    // The replacement keeps the mode of the file it replaces (mkstemp creates it 0600).
    struct stat old {};
    // A shared folder's mode wins over the old file's; 07777 strips the file type from st_mode.
    const mode_t mode = sharedFileMode(path).value_or(
        ::stat(native(path).constData(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    // Each step runs only if those before it succeeded, so the first error is the one returned.
    // The data is synced before the rename, so the name never points to content that was not yet
    // flushed.
    FileError error = writeAll(fd, bytes, 0);
    if (!error.failed() && ::fchmod(fd, mode) != 0) error = lastError();
    if (!error.failed() && ::fsync(fd) != 0) error = lastError();
    // Closes after a failure too, so the descriptor does not leak.
    if (::close(fd) != 0 && !error.failed()) error = lastError();
    if (!error.failed() && ::rename(pattern.constData(), native(path).constData()) != 0)
        error = lastError();
    if (error.failed()) {
        ::unlink(pattern.constData());
        return error;
    }
    // The rename itself reaches the disk too, so that after a power cut the folder holds the
    // new file and not the old one (a file system that cannot sync a folder needs no sync).
    const int folder =
        ::open(native(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return error;
}

RecordFile::~RecordFile() { close(); }

FileError RecordFile::open(const QString& path, int reclen, Mode mode) {
    close();
    reclen_ = reclen;
    const QByteArray name = native(path);
    const int flags = O_CLOEXEC | (mode == Mode::Read ? O_RDONLY : O_RDWR);
    fd_ = ::open(name.constData(), flags);
    if (fd_ < 0 && errno == ENOENT && mode == Mode::ReadWriteCreate) {
        // O_EXCL ensures that the mode is set only on a file this call created, never on one that
        // another process made first.
        fd_ = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0644);
        if (fd_ >= 0) {
            if (const auto shared = sharedFileMode(path)) ::fchmod(fd_, *shared);
        } else if (errno == EEXIST) {  // another copy of the program created it just now
            fd_ = ::open(name.constData(), flags);
        }
    }
    if (fd_ < 0) return lastError();
    return {};
}

long long RecordFile::size() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return st.st_size;
}

// The division drops an incomplete record at the end: 250 bytes with records of 100 count as 2.
// Before open() reclen_ is 0, hence the test.
long long RecordFile::recordCount() const { return reclen_ > 0 ? size() / reclen_ : 0; }

bool RecordFile::read(long long n, QByteArray& out, FileError& error) {
    out.resize(reclen_);
    qsizetype done = 0;
    // Records count from 1: with a length of 128, record 3 starts at byte 256.
    const off_t offset = static_cast<off_t>((n - 1) * reclen_);
    while (done < reclen_) {
        const ssize_t got = ::pread(fd_, out.data() + done, reclen_ - done, offset + done);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = lastError();
            return false;
        }
        // The end of the file leaves `error` untouched, so a caller that passes it in clear can
        // tell a missing or partial record from a failed read.
        if (got == 0) return false;
        done += got;
    }
    return true;
}

FileError RecordFile::write(long long n, const QByteArray& record) {
    return writeAll(fd_, record, static_cast<off_t>((n - 1) * reclen_));
}

FileError RecordFile::flush() {
    if (::fsync(fd_) != 0) return lastError();
    return {};
}

FileError RecordFile::truncate(long long bytes) {
    if (::ftruncate(fd_, static_cast<off_t>(bytes)) != 0) return lastError();
    return {};
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    // Marks the object closed, so that a second close() or the destructor does not close a
    // descriptor number that has since been reused.
    fd_ = -1;
}

}  // namespace lexova::rt
