#pragma once
// A finished game added to its player's progress file and detail file so that sending it again
// adds nothing: a class folder on a server may already hold a game whose write went through while
// its reply was lost, and the two files are written one after the other, so either may hold it
// already. A send that may have gone through names the place its record was written at: the game
// is there when that place holds its record byte for byte. Its detail line is recognised by its
// place and start. Two games alike to the byte (played in the same second) are two games: only
// the place a send wrote at tells one from the other.

#include <optional>
#include <string>
#include <string_view>

#include "records/GameDetail.h"

namespace lexova::records {

enum class AppendOnceOutcome { Added, Full, Invalid };

struct AppendOnce {
    AppendOnceOutcome outcome = AppendOnceOutcome::Invalid;
    // The files' new bytes; nullopt where the file already holds the game (nothing to write).
    std::optional<std::string> progress;
    std::optional<std::string> details;
    long long place = 0;  // the game's place in the progress file, 1-based
};

// `record` is the game's record as written (reclen bytes); `detail` its detail line's game, whose
// place this sets; `sentPlace` the place an earlier send of the game wrote its record at (0: it
// was never sent). Invalid when the record is not reclen bytes long; Full when the progress file
// holds the most games it can and not this one.
AppendOnce appendOnce(std::string_view progress, std::string_view details, int reclen,
                      std::string_view record, GameDetail detail, long long sentPlace = 0);

}  // namespace lexova::records
