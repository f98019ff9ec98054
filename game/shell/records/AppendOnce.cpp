#include "records/AppendOnce.h"

#include "records/ProgressBytes.h"

namespace lexova::records {

namespace {

// Whether the game at `place` (1-based) among the games the file holds has the record `record`.
bool holdsAt(std::string_view progress, int reclen, std::string_view record, long long place) {
    const long long games = static_cast<long long>(parseProgress(progress, reclen).games.size());
    return place >= 1 && place <= games &&
           progress.substr(static_cast<size_t>(place * reclen), static_cast<size_t>(reclen)) ==
               record;
}

}  // namespace

AppendOnce appendOnce(std::string_view progress, std::string_view details, int reclen,
                      std::string_view record, GameDetail detail, long long sentPlace) {
    AppendOnce result;
    if (reclen <= 0 || static_cast<int>(record.size()) != reclen) return result;
    const GameRecord game =
        GameRecord::decode(reinterpret_cast<const uint8_t*>(record.data()), reclen);
    const bool landed = holdsAt(progress, reclen, record, sentPlace);
    if (landed) {
        result.place = sentPlace;
    } else {
        std::string bytes(progress);
        if (appendedProgress(bytes, reclen, game) == AppendOutcome::Full) {
            result.outcome = AppendOnceOutcome::Full;
            return result;
        }
        result.place = static_cast<long long>(parseProgress(bytes, reclen).games.size());
        result.progress = std::move(bytes);
    }
    result.outcome = AppendOnceOutcome::Added;
    detail.game = result.place;
    // A game written now gets its line; one whose record had landed, unless its line did too.
    if (!landed || detailOf(parseDetails(details), detail.game, game.started) == nullptr) {
        const std::string_view lastByte = details.substr(details.empty() ? 0 : details.size() - 1);
        result.details = std::string(details) + detailAddition(lastByte, detail);
    }
    return result;
}

}  // namespace lexova::records
