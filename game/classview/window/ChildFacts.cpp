/*
 * Turns a player's summary into the lines of text that the child panel and the printed page share.
 * The figures arrive ready made; only their wording and number format are decided here.
 */
#include "window/ChildFacts.h"

#include <QLocale>

namespace lexova::classview {

QString shortDate(const QDateTime& when) {
    return QLocale().toString(when, QStringLiteral("ddd d MMM yyyy"));
}

QStringList childFacts(const Vocabulary& vocabulary, const PlayerSummary& summary) {
    // Returning here keeps averages and a usual skill out of the text when there are no games to
    // take them from.
    if (summary.gamesPlayed == 0) return {QStringLiteral("No games played yet.")};
    QStringList lines;
    if (summary.firstPlayed && summary.lastPlayed)
        lines << QStringLiteral("First game %1, last game %2")
                     .arg(shortDate(*summary.firstPlayed), shortDate(*summary.lastPlayed));
    lines << QStringLiteral("%1 %2: %3 won, %4 lost, %5 stopped")
                 .arg(summary.gamesPlayed)
                 .arg(summary.gamesPlayed == 1 ? QStringLiteral("game") : QStringLiteral("games"))
                 .arg(summary.won)
                 .arg(summary.lost)
                 .arg(summary.stopped);
    // The first figure is the total of words made, the second the different ones, which the
    // percentage goes with. The last percent sign is plain text after the marker %4.
    lines << QStringLiteral("%1 words made in all; %2 of the %3 words of the list (%4%)")
                 .arg(summary.totalWords)
                 .arg(summary.distinctWords)
                 .arg(vocabulary.wordcount)
                 .arg(summary.percent);
    lines << QStringLiteral("%1 errors a game on average; usually skill level %2")
                 .arg(QLocale().toString(summary.averageErrors, 'f', 1))
                 .arg(summary.usualSkill);
    return lines;
}

}  // namespace lexova::classview
