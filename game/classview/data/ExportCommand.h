#pragma once
// lexova's command line, for a school's administrator: --export-csv FILE writes every recorded
// game of both games' players as CSV (FILE "-" is standard output), --set-teacher-password and
// --clear-teacher-password set and remove the teacher password (gate/PasswordCommand.h), --help
// lists the options, --version prints the version. None of them needs a display.

#include <optional>

namespace lexova::classview {

// Runs the command the arguments ask for and returns its exit code; nullopt when there are no
// arguments and the program should open its menu. Call it before any QApplication exists.
std::optional<int> runCommandLine(int argc, char** argv);

}  // namespace lexova::classview
