#pragma once
// Files as the windows use them: an existence test that takes a name literally, deletion, text
// files of CR LF lines, and files of fixed-length records addressed by record number. Errors are
// results carrying the platform's error number and text, never exceptions.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace lexova::rt {

struct FileError {
    int number = 0;  // errno
    QString description;
    bool failed() const { return number != 0; }
    static FileError fromErrno(int number);
};

// Whether an ordinary file named path exists. Absence is not an error; a failing search is.
struct FileProbe {
    bool exists = false;
    bool notAFile = false;  // something else is there: a folder, a device, a pipe
    FileError error;
};
FileProbe probeFile(const QString& path);

FileError Kill(const QString& path);

// The bytes of a file; nullopt with error set when it cannot be read.
std::optional<QByteArray> readBytes(const QString& path, FileError& error);

// The lines of a text file, split at CR LF (a lone CR or LF also ends a line); nullopt with
// error set when the file cannot be read.
std::optional<std::vector<QString>> readLines(const QString& path, FileError& error);

// Replaces path with bytes through a temporary file in the same folder and an atomic rename, both
// synced to disk. On failure the old file is untouched. The new file keeps the old one's mode, or
// is 0644, unless the folder is shared (see sharedFileMode).
FileError replaceFile(const QString& path, const QByteArray& bytes);
// Replaces path with the lines, each ended by CR LF, written as UTF-8.
FileError writeLines(const QString& path, const std::vector<QString>& lines);

// The mode of a file created or replaced in path's folder when others may write to that folder:
// 0644 plus the folder's write access for group and others (0666 in a world-writable folder,
// 0664 in a group-writable one), whatever the umask, so that every login that shares the folder
// can go on writing the file. Nullopt for a folder only its owner may write to.
std::optional<unsigned> sharedFileMode(const QString& path);

// A file of fixed-length records, record n (from 1) at byte (n - 1) * reclen.
class RecordFile {
  public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // ReadWriteCreate creates a missing file with the folder's sharing (sharedFileMode).
    enum class Mode { Read, ReadWrite, ReadWriteCreate };
    FileError open(const QString& path, int reclen, Mode mode);
    // Whole records the file holds.
    long long recordCount() const;
    // Reads record n; false when the file does not hold it whole.
    bool read(long long n, QByteArray& out, FileError& error);
    FileError write(long long n, const QByteArray& record);
    FileError flush();
    // Cuts the file back to a length, undoing a partial append.
    FileError truncate(long long bytes);
    long long size() const;
    void close();

  private:
    int fd_ = -1;
    int reclen_ = 0;
};

}  // namespace lexova::rt
