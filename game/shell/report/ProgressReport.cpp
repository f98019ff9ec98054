/*
 * Converts between the Qt types of the windows and the UTF-8 request of reportText, which does all
 * the formatting.
 */
#include "report/ProgressReport.h"

#include "report/ReportText.h"
#include "runtime/OleDate.h"
#include "runtime/Text.h"

namespace lexova::report {

QString buildReport(const ReportInput& in) {
    ReportRequest request;
    request.kind = in.kind;
    request.playername = in.playername.toStdString();
    request.games = in.games;
    // Only a view is handed on, so the caller's word text must stay alive until reportText
    // returns.
    request.wordtext = in.wordtext;
    request.wordcount = in.wordcount;
    request.names = rt::dateNames(in.locale);
    return rt::fromUtf8(reportText(request));
}

QString noReportMessage(const QString& playername) {
    return rt::fromUtf8(noReportText(playername.toStdString()));
}

}  // namespace lexova::report
