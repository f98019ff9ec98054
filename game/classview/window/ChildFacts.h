#pragma once
// One child's progress in a few short lines, as the child panel and the printed page show it:
// first and last game, how the games ended, words made, right first time, errors, time played
// and the usual skill; and the child's confusions.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "ClassData.h"

namespace lexova::classview {

// The date as the teachers' window shows it, e.g. "Mon 3 Mar 2025".
QString shortDate(const QDateTime& when);

// The lines for a player; a player without games gets the one line "No games played yet.".
QStringList childFacts(const Vocabulary& vocabulary, const PlayerSummary& summary);

// The confusions, most frequent first, at most `most` lines; a line that says there are none
// when the recorded games hold no wrong choice, or that none were recorded.
QStringList confusionLines(const std::vector<figures::Confusion>& confusions, int recordedGames,
                           int most);

}  // namespace lexova::classview
