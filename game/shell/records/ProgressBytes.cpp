/*
 * Reads and extends a progress file held as one string of bytes, addressing records by index with
 * the header at 0 and the games from 1. Reading and appending both take the number of valid games
 * from gamesInFile, so a new game lands right behind the last one a reader would return. reclen
 * must be the record length the bytes were written with, since every offset is a multiple of it.
 */
#include "records/ProgressBytes.h"

#include <algorithm>

namespace lexova::records {

namespace {
const uint8_t* recordAt(std::string_view bytes, long long index, int reclen) {
    return reinterpret_cast<const uint8_t*>(bytes.data()) + index * reclen;
}
}  // namespace

long long gamesInFile(int16_t headerCount, long long gameRecords) {
    // A header count of 5 over 3 records gives 3, a count of 2 gives 2, and a count of -1 gives 3.
    const long long stored = headerCount < 0 ? gameRecords : headerCount;
    return std::min(stored, gameRecords);
}

ProgressContents parseProgress(std::string_view bytes, int reclen) {
    ProgressContents contents;
    const auto size = static_cast<long long>(bytes.size());
    contents.partialRecord = size % reclen != 0;
    contents.hasHeader = size >= reclen;
    if (!contents.hasHeader) return contents;
    // With 46-byte records, 150 bytes hold 3 whole records, so 2 games, and 12 bytes of a partial
    // one. Without the return above, a file shorter than one record would come out as -1 games.
    contents.gamesPresent = size / reclen - 1;
    const GameRecord header = GameRecord::decode(recordAt(bytes, 0, reclen), reclen);
    contents.headerGames = header.gamecount;
    const long long games = gamesInFile(header.gamecount, contents.gamesPresent);
    contents.games.reserve(static_cast<size_t>(games));
    for (long long i = 1; i <= games; ++i)
        contents.games.push_back(GameRecord::decode(recordAt(bytes, i, reclen), reclen));
    return contents;
}

AppendOutcome appendedProgress(std::string& bytes, int reclen, const GameRecord& game) {
    const auto records = static_cast<long long>(bytes.size()) / reclen;
    const bool hasHeader = records > 0;
    GameRecord header = hasHeader ? GameRecord::decode(recordAt(bytes, 0, reclen), reclen)
                                  : GameRecord::emptyHeader();
    const long long games = hasHeader ? gamesInFile(header.gamecount, records - 1) : 0;
    if (games >= kMaxGames) return AppendOutcome::Full;
    // The limit check leaves games at 32766 or less here, so the new count still fits in 16 bits.
    header.gamecount = static_cast<int16_t>(games + 1);
    const auto write = [&](long long index, const GameRecord& record) {
        const std::vector<uint8_t> encoded = record.encode(reclen);
        const auto at = static_cast<size_t>(index * reclen);
        // Writing past the end fills the gap with zeros, as a file does.
        if (bytes.size() < at + encoded.size()) bytes.resize(at + encoded.size(), '\0');
        std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    // For a new file with 46-byte records this grows bytes to 92, the first 46 of them zeros until
    // the header is written there.
    write(games + 1, game);
    write(0, header);
    return AppendOutcome::Appended;
}

}  // namespace lexova::records
