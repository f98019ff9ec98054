/*
 * Reads and extends a player's detail file on disk, leaving the text of the lines to parseDetails
 * and detailAddition. Both functions hand failures back as a FileError.
 */
#include "records/DetailFile.h"

namespace lexova::records {

DetailRead readDetails(const QString& path) {
    DetailRead read;
    const rt::FileProbe probe = rt::probeFile(path);
    // Only a path with nothing there and no probe error counts as missing; anything else goes on
    // to readBytes, which reports through read.error.
    if (!probe.exists && !probe.notAFile && !probe.error.failed()) return read;
    read.exists = true;
    const auto bytes = rt::readBytes(path, read.error);
    if (bytes)
        read.contents = parseDetails({bytes->constData(), static_cast<size_t>(bytes->size())});
    return read;
}

rt::FileError appendDetail(const QString& path, const GameDetail& detail) {
    // A file of one-byte records: record n is byte n, so the append lands behind the last byte.
    rt::RecordFile file;
    rt::FileError error = file.open(path, 1, rt::RecordFile::Mode::ReadWriteCreate);
    if (error.failed()) return error;
    const long long oldSize = file.size();
    QByteArray lastByte;
    // Records count from 1, so record oldSize is the last byte; an empty file leaves lastByte
    // empty.
    if (oldSize > 0 && !file.read(oldSize, lastByte, error)) return error;
    const std::string addition = detailAddition(lastByte.toStdString(), detail);
    error = file.write(oldSize + 1, QByteArray::fromStdString(addition));
    if (!error.failed()) error = file.flush();
    if (error.failed()) file.truncate(oldSize);
    return error;
}

}  // namespace lexova::records
