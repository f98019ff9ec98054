#pragma once
// A whole class's recorded games, read from the player folder for the teacher's view and the
// CSV exports. Reading never writes: not the names files, not the progress or detail files, no
// lock files. A file that cannot be read whole gives what could be read and a note that says
// what was wrong. The figures themselves are the class figures library's (ClassFigures.h).

#include <QByteArray>
#include <QString>

#include "ClassFigures.h"

namespace lexova::classview {

using figures::Vocabulary;
using figures::vocabulary;
using figures::VocabularyWord;
using PlayerGames = figures::Pupil;
using ClassRoster = figures::ClassGames;
using PlayerSummary = figures::Summary;
using figures::summarize;
using figures::wordsMade;
using figures::wordTally;

// The game's title as its description gives it ("Trekkan").
inline QString gameTitle(GameKind kind) {
    return QString::fromStdString(figures::describe(kind).title);
}

// Reads one game's names file and every listed player's progress and detail files under
// playerDir (the folder that holds pupils/ and trk/pupils/, rt::PlayerDir() in the program).
ClassRoster readClass(GameKind kind, const QString& playerDir);

// Every recorded game of both rosters as CSV (report::classCsv).
QByteArray exportCsv(const ClassRoster& trekkan, const ClassRoster& dabbit);
// Every recorded choice of both rosters as CSV (report::choicesCsv).
QByteArray exportChoicesCsv(const ClassRoster& trekkan, const ClassRoster& dabbit);

}  // namespace lexova::classview
