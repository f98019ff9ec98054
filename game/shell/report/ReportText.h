#pragma once
// The progress report of one player: a pure function of the player's recorded games and the
// game's word list, in UTF-8 with TAB between columns and CR LF line ends. The desktop
// (report/ProgressReport.h) and the browser build show the same text.

#include <string>
#include <string_view>
#include <vector>

#include "records/GameKind.h"
#include "records/GameRecord.h"
#include "runtime/OleCalendar.h"

namespace lexova::report {

struct ReportRequest {
    GameKind kind = GameKind::Trekkan;
    std::string playername;
    std::vector<GameRecord> games;  // oldest first
    std::string_view wordtext;      // every word padded with spaces to 6 characters
    int wordcount = 0;
    plain::DateNames names = plain::DateNames::english();  // weekdays, months, time separator
};

std::string reportText(const ReportRequest& r);

std::string noReportText(std::string_view playername);

}  // namespace lexova::report
