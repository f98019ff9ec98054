#pragma once
// The progress report of one player for the windows: report/ReportText.h's text, with the
// weekday and month names of a QLocale. The text uses TAB between columns and CR LF line ends.

#include <QLocale>
#include <QString>
#include <string_view>
#include <vector>

#include "play/GameConfig.h"
#include "records/GameRecord.h"

namespace lexova::report {

struct ReportInput {
    GameKind kind = GameKind::Trekkan;
    QString playername;
    std::vector<GameRecord> games;  // oldest first
    std::string_view wordtext;      // every word padded with spaces to 6 characters
    int wordcount = 0;
    QLocale locale;  // weekday and month names, time separator
};

QString buildReport(const ReportInput& input);

QString noReportMessage(const QString& playername);

}  // namespace lexova::report
