#pragma once
// A game's class for the page's teachers' view: the class table's line of each child and the
// child's row of the children × sounds grid (neediest first), and the class's confusions, every
// figure computed by the class figures library as the desktop's Class Progress window shows it.
// A figure the files do not hold is -1 (the page shows it blank).

#include <emscripten/val.h>

#include <string>

#include "records/GameKind.h"

namespace lexova::web {

// One sound of one child: how often it was asked, answered, and answered right at once, and how
// the cell stands ("weak", "middling", "good"; "" when never answered).
struct SoundCellView {
    int offered = 0;
    int tried = 0;
    int firstTryRight = 0;
    std::string standing;
};

// One school week of one child's games (-1 where the week's files hold no such figure).
struct WeekView {
    double monday = 0;  // the week's Monday, an OLE day number
    int games = 0;
    double minutes = 0;
    double wordsPerGame = 0;
    double firstTry = -1;
    double averageSkill = -1;
};

struct ChildView {
    std::string name;
    std::string number;
    std::string note;                                  // what was wrong with the child's files
    emscripten::val reasons = emscripten::val::null();  // why the child needs attention
    int games = 0;
    double lastPlayed = -1;  // the last game's start (an OLE date)
    double minutes = 0;
    int distinctWords = 0;
    int percent = 0;
    double firstTry = -1;  // share of questions right at the first choice
    int won = 0;
    int lost = 0;
    int stopped = 0;
    int notWon = 0;
    double errorsPerGame = -1;
    int usualSkill = 0;
    emscripten::val cells = emscripten::val::null();  // SoundCellView, one a sound
    emscripten::val weeks = emscripten::val::null();  // WeekView, oldest first
};

struct ClassView {
    std::string title;
    std::string soundsName;
    emscripten::val sounds = emscripten::val::null();
    int wordCount = 0;
    std::string note;                                    // why the names file could not be read
    emscripten::val children = emscripten::val::null();  // ChildView, neediest first
    emscripten::val confusions = emscripten::val::null();  // the class's, most frequent first
};

// The class of `game` in the page's files (an array of StoredFile), on `today` (an OLE day
// number); names are ordered by the reader's language.
ClassView classView(GameKind game, const emscripten::val& files, double today);

}  // namespace lexova::web
