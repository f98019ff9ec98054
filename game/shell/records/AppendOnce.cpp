#include "records/AppendOnce.h"

#include "records/ProgressBytes.h"

namespace lexova::records {

namespace {

// The 1-based place of the game whose record is `record` among the games the file holds, or 0.
long long placeOf(std::string_view progress, int reclen, std::string_view record) {
    const long long games = static_cast<long long>(parseProgress(progress, reclen).games.size());
    for (long long i = games; i >= 1; --i)  // a repeated send finds its game near the end
        if (progress.substr(static_cast<size_t>(i * reclen), static_cast<size_t>(reclen)) == record)
            return i;
    return 0;
}

}  // namespace

AppendOnce appendOnce(std::string_view progress, std::string_view details, int reclen,
                      std::string_view record, GameDetail detail) {
    AppendOnce result;
    if (reclen <= 0 || static_cast<int>(record.size()) != reclen) return result;
    const GameRecord game =
        GameRecord::decode(reinterpret_cast<const uint8_t*>(record.data()), reclen);
    result.place = placeOf(progress, reclen, record);
    if (result.place == 0) {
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
    if (detailOf(parseDetails(details), detail.game, game.started) == nullptr) {
        const std::string_view lastByte = details.substr(details.empty() ? 0 : details.size() - 1);
        result.details = std::string(details) + detailAddition(lastByte, detail);
    }
    return result;
}

}  // namespace lexova::records
