/*
 * Works on the progress file in place, where record 1 is the header and game n sits in record n +
 * 1. Reading and appending both open the file and let readHeader settle how many games it holds
 * before touching a game record. An append remembers the old length and header first, so that a
 * failed write can be taken back.
 */
#include "records/ProgressFile.h"

namespace lexova::records {

namespace {
QByteArray bytesOf(const GameRecord& r, int reclen) {
    const std::vector<uint8_t> encoded = r.encode(reclen);
    return QByteArray(reinterpret_cast<const char*>(encoded.data()),
                      static_cast<qsizetype>(encoded.size()));
}

GameRecord recordOf(const QByteArray& bytes, int reclen) {
    return GameRecord::decode(reinterpret_cast<const uint8_t*>(bytes.constData()), reclen);
}

// The header when the file holds one, and the number of games actually present.
struct Header {
    GameRecord record;
    long long games = 0;
    bool present = false;
};

Header readHeader(rt::RecordFile& file, int reclen, rt::FileError& error) {
    Header header;
    QByteArray bytes;
    // When nothing is read, present stays false and games 0; appendProgress then looks at error to
    // tell a failure from a file that has no header yet.
    if (!file.read(1, bytes, error)) return header;
    header.present = true;
    header.record = recordOf(bytes, reclen);
    // The header is not a game, hence the minus one: with 11 records, a count of 12 or of -3 both
    // give 10 games.
    header.games = gamesInFile(header.record.gamecount, file.recordCount() - 1);
    return header;
}
}  // namespace

ReadResult readProgress(const QString& path, int reclen) {
    ReadResult result;
    rt::RecordFile file;
    result.error = file.open(path, reclen, rt::RecordFile::Mode::Read);
    if (result.error.failed()) return result;
    const Header header = readHeader(file, reclen, result.error);
    result.headerGames = header.present ? header.record.gamecount : 0;
    // A 100-byte file of 46-byte records leaves 8 bytes over, so it ends in part of a record.
    result.partialRecord = file.size() % reclen != 0;
    QByteArray bytes;
    for (long long i = 1; i <= header.games && !result.error.failed(); ++i) {
        // A failed read ends the loop but keeps the games already read, next to the error.
        if (!file.read(i + 1, bytes, result.error)) break;
        result.games.push_back(recordOf(bytes, reclen));
    }
    return result;
}

AppendResult appendProgress(const QString& path, int reclen, const GameRecord& game) {
    // Asked before the open, because ReadWriteCreate makes a missing file and the undo below must
    // know whether there was one.
    const bool existed = rt::probeFile(path).exists;
    rt::RecordFile file;
    AppendResult result;
    result.error = file.open(path, reclen, rt::RecordFile::Mode::ReadWriteCreate);
    if (result.error.failed()) {
        result.status = AppendStatus::Failed;
        return result;
    }
    Header header = readHeader(file, reclen, result.error);
    if (result.error.failed()) {
        result.status = AppendStatus::Failed;
        return result;
    }
    if (header.games >= kMaxGames) {
        result.status = AppendStatus::Full;
        return result;
    }
    if (!header.present) header.record = GameRecord::emptyHeader();
    const long long oldSize = file.size();
    // Encoded before gamecount changes below, or the undo would write the new count back.
    const QByteArray oldHeader = header.present ? bytesOf(header.record, reclen) : QByteArray();

    // The kMaxGames check above keeps this within int16_t: 32766 games become 32767 at most. With
    // 3 games in the file the new one goes to record 5, behind the header and those three.
    header.record.gamecount = static_cast<int16_t>(header.games + 1);
    result.error = file.write(header.games + 2, bytesOf(game, reclen));
    if (!result.error.failed()) result.error = file.write(1, bytesOf(header.record, reclen));
    if (!result.error.failed()) result.error = file.flush();
    if (!result.error.failed()) {
        result.game = header.games + 1;
        return result;
    }

    // Undo: the old length and the old header, or no file at all when there was none.
    result.status = AppendStatus::Failed;
    if (!existed) {
        file.close();
        rt::Kill(path);
        return result;
    }
    file.truncate(oldSize);
    if (!oldHeader.isEmpty()) file.write(1, oldHeader);
    return result;
}

}  // namespace lexova::records
