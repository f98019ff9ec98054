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
    FileError error;
};
FileProbe probeFile(const QString& path);

FileError Kill(const QString& path);

// The lines of a text file, split at CR LF (a lone CR or LF also ends a line); nullopt with
// error set when the file cannot be read.
std::optional<std::vector<QString>> readLines(const QString& path, FileError& error);

// Replaces path with the lines, each ended by CR LF, written as UTF-8 through a temporary file in
// the same folder and an atomic rename. On failure the old file is untouched.
FileError writeLines(const QString& path, const std::vector<QString>& lines);

// A file of fixed-length records, record n (from 1) at byte (n - 1) * reclen.
class RecordFile {
  public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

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
