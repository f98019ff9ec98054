#pragma once
// One child's progress in a few short lines, as the child panel and the printed page show it:
// first and last game, games won, lost and stopped, words made, errors and the usual skill.

#include <QString>
#include <QStringList>

#include "ClassData.h"

namespace lexova::classview {

// The date as the teachers' window shows it, e.g. "Mon 3 Mar 2025".
QString shortDate(const QDateTime& when);

// The lines for a player; a player without games gets the one line "No games played yet.".
QStringList childFacts(const Vocabulary& vocabulary, const PlayerSummary& summary);

}  // namespace lexova::classview
