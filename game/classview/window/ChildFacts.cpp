/*
 * Turns figures already worked out for one child into short display lines. childFacts words a
 * PlayerSummary and confusionLines words a list of confusions; the child panel joins the results
 * for its labels, and the printed page draws them. Little is calculated here beyond turning
 * seconds into minutes. Games without recorded choices get a wording of their own, so that missing
 * data does not read as a child without errors.
 */
#include "window/ChildFacts.h"

#include <QLocale>

#include "ClassTableModel.h"
#include "runtime/OleDate.h"

namespace lexova::classview {

QString shortDate(const QDateTime& when) {
    return QLocale().toString(when, QStringLiteral("ddd d MMM yyyy"));
}

QStringList childFacts(const Vocabulary& vocabulary, const PlayerSummary& summary) {
    // This test has to come first: firstPlayed and lastPlayed are dereferenced below without a
    // check of their own.
    if (summary.gamesPlayed == 0) return {QStringLiteral("No games played yet.")};
    QStringList lines;
    lines << QStringLiteral("First game %1, last game %2")
                 .arg(shortDate(rt::fromOleDate(*summary.firstPlayed)),
                      shortDate(rt::fromOleDate(*summary.lastPlayed)));
    // The minutes are divided as double and rounded for display: 100 seconds is 1.67 and prints as
    // 2, where a whole-number division would print 1.
    QString ends =
        QStringLiteral("%1 %2, %3 minutes: %4 won, %5 lost, %6 stopped")
            .arg(summary.gamesPlayed)
            .arg(summary.gamesPlayed == 1 ? QStringLiteral("game") : QStringLiteral("games"))
            .arg(QLocale().toString(double(summary.secondsPlayed) / 60, 'f', 0))
            .arg(summary.won)
            .arg(summary.lost)
            .arg(summary.stopped);
    if (summary.notWon > 0)
        ends += QStringLiteral(", %1 older not won (lost or stopped: not recorded)")
                    .arg(summary.notWon);
    lines << ends;
    lines << QStringLiteral("%1 words made in all; %2 of the %3 words of the list (%4%)")
                 .arg(summary.totalWords)
                 .arg(summary.distinctWords)
                 .arg(vocabulary.wordcount)
                 .arg(summary.percent);
    // Recorded games need not yield an accuracy, so the optional is tested separately inside this
    // branch.
    if (summary.recordedGames > 0) {
        lines << QStringLiteral("Right first time: %1; %2 errors a game (%3 of %4 games recorded)")
                     .arg(summary.firstTryAccuracy ? percentText(*summary.firstTryAccuracy)
                                                   : QStringLiteral("no answers yet"))
                     .arg(QLocale().toString(summary.averageErrors.value_or(0), 'f', 1))
                     .arg(summary.recordedGames)
                     .arg(summary.gamesPlayed);
    } else {
        lines << QStringLiteral("Choices and errors: not recorded for these games");
    }
    lines << QStringLiteral("Usually skill level %1").arg(summary.usualSkill);
    return lines;
}

QStringList confusionLines(const std::vector<figures::Confusion>& confusions, int recordedGames,
                           int most) {
    // Tested before the empty list: games without records give no confusions either, and would
    // otherwise be reported as having no wrong choices.
    if (recordedGames == 0) return {QStringLiteral("Not recorded for these games.")};
    if (confusions.empty()) return {QStringLiteral("No wrong choices.")};
    QStringList lines;
    for (const figures::Confusion& c : confusions) {
        // The list is cut from the end, so the caller's order decides which confusions stay.
        if (lines.size() == most) break;
        lines << QString::fromStdString(figures::confusionText(c));
    }
    return lines;
}

}  // namespace lexova::classview
