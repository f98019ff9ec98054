#include "report/ProgressReport.h"

#include <algorithm>

#include "runtime/OleDate.h"
#include "runtime/Text.h"

namespace lexova::report {

namespace {
const QString TAB = QStringLiteral("\t");
const QString CRLF = QStringLiteral("\r\n");
constexpr int kWordStride = 6;
constexpr int kWordLength = 5;
const char* const kPairNames[] = {"oo", "ee", "ea", "oi", "ou", "oa", "ai"};

QString heading(GameKind kind) {
    if (kind == GameKind::Trekkan)
        return QStringLiteral("Words successfully made:") + TAB + TAB + QStringLiteral("Errors:") +
               TAB + QStringLiteral("Skill: ") + TAB + QStringLiteral("Pauses:") + TAB +
               QStringLiteral("Word Endings:") + TAB + QStringLiteral("Time taken: ") + TAB +
               QStringLiteral("Time started:") + CRLF;
    QString line = QStringLiteral("Words made:") + TAB + TAB + TAB + QStringLiteral("Errors:") +
                   TAB + QStringLiteral("Skill:") + TAB;
    for (const char* pair : kPairNames)
        line += QString::fromLatin1(pair) + QStringLiteral(":") + TAB;
    return line + QStringLiteral("Time:") + TAB + QStringLiteral("Time started:") + CRLF;
}

// n - (length of a div 8) tabs.
QString atab(const QString& a, int n) { return QString(std::max(n - int(a.size() / 8), 0), u'\t'); }

// The word-list index of w, looked up only where words start, or -1.
int wordIndex(const std::string& w, std::string_view wordtext, int wordcount) {
    const std::string key = w + ' ';
    for (int i = 0; i < wordcount; ++i) {
        const size_t at = static_cast<size_t>(i) * kWordStride;
        if (at + key.size() <= wordtext.size() && wordtext.compare(at, key.size(), key) == 0)
            return i;
    }
    return -1;
}

QString listWord(std::string_view wordtext, int i) {
    const size_t at = static_cast<size_t>(i) * kWordStride;
    if (at >= wordtext.size()) return {};
    return rt::Trim(QString::fromLatin1(wordtext.substr(at, kWordLength)));
}

QString gameLine(const ReportInput& in, const GameRecord& r, std::vector<int>& tally) {
    QString j;
    for (int slot = 0; slot < static_cast<int>(r.words.size()); ++slot) {
        const std::string w = r.word(slot);
        if (w.empty()) continue;
        j += rt::decodeText(QByteArray::fromStdString(w)) + QStringLiteral(" ");
        const int index = wordIndex(w, in.wordtext, in.wordcount);
        if (index >= 0) ++tally[static_cast<size_t>(index)];
    }
    QString line = rt::Trim(j) + atab(j, 4) + QString::number(r.errors) + TAB +
                   QString::number(r.skill + 1) + TAB;
    const QString seconds =
        QString::number(rt::secondsBetween(r.started, r.finished)) + QStringLiteral(" secs.");
    if (in.kind == GameKind::Trekkan)
        return line + QString::number(r.pauses) + TAB +
               (r.wordoption == 0 ? QStringLiteral("Easy") : QStringLiteral("Hard")) + TAB + TAB +
               seconds + TAB + TAB + rt::formatTrekkanStart(r.started, in.locale) + CRLF;
    for (int16_t pair : r.pairs)
        line += (pair == 1 ? QStringLiteral("y") : QStringLiteral("n")) + TAB;
    return line + seconds + TAB + rt::formatDabbitStart(r.started, in.locale) + CRLF;
}
}  // namespace

QString buildReport(const ReportInput& in) {
    const int wordcount = std::max(in.wordcount, 0);
    std::vector<int> tally(static_cast<size_t>(wordcount), 0);

    QString text = QStringLiteral("Quillon Progress Report for: ") + in.playername + CRLF + CRLF;
    text += heading(in.kind);
    for (const GameRecord& r : in.games) text += gameLine(in, r, tally);

    text += CRLF + QStringLiteral("List of words made to date:") + CRLF;
    int wordsmade = 0;
    for (int i = 0; i < wordcount; ++i) {
        if (tally[static_cast<size_t>(i)] == 0) continue;
        text += listWord(in.wordtext, i) + QStringLiteral(" x ") +
                QString::number(tally[static_cast<size_t>(i)]) + QStringLiteral(" ") + TAB;
        ++wordsmade;
    }
    text += CRLF;
    const int percent = wordcount > 0 ? wordsmade * 100 / wordcount : 0;
    text += QStringLiteral("Total: ") + QString::number(wordsmade) + QStringLiteral(" (") +
            QString::number(percent) + QStringLiteral("%)") + CRLF;

    text += CRLF + QStringLiteral("Words not yet made:") + CRLF;
    for (int i = 0; i < wordcount; ++i)
        if (tally[static_cast<size_t>(i)] == 0) text += listWord(in.wordtext, i) + TAB;
    return text + CRLF;
}

QString noReportMessage(const QString& playername) {
    return QStringLiteral("Sorry, there is no Progress Report for ") + playername +
           QStringLiteral(" who hasn't played a game yet.");
}

}  // namespace lexova::report
