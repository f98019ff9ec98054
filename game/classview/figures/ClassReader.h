#pragma once
// A class as its player files hold it, read and never written, from wherever the files are kept:
// the desktop's player folder or the browser's storage hand in each file's bytes. The names file
// is read through the roster's rules, each listed player's games through the progress file's and
// their choices through the detail file's. A file that cannot be read whole gives what could be
// read and a note that says what was wrong. Standard library only.

#include <functional>
#include <string>

#include "ClassFigures.h"
#include "report/ClassCsv.h"

namespace lexova::figures {

// A player file as its keeper has it: not there, its bytes, or why it could not be read.
struct SourceFile {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    std::string bytes;
    std::string error;  // why it could not be read
};

// A file of the player folder by its path in the folder ("/pupils/names.txt", "/trk/pupils/trk3").
using FileSource = std::function<SourceFile(const std::string& path)>;

// One game's class. The notes name each file as `folder` followed by its path in the folder.
ClassGames readClass(const GameDescription& game, const FileSource& files,
                     const std::string& folder);

// A class's players and games as the CSV exports take them (report/ClassCsv.h).
std::vector<report::CsvPlayer> csvPlayers(const ClassGames& games);

}  // namespace lexova::figures
