#pragma once
// The player files' rules for the page, from bytes to bytes: the page reads a file from the
// browser's storage and hands its bytes in (null for a file that is not there), and writes back
// what comes out. Everything the files mean is worked out here, by the desktop program's code.

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "play/GameSession.h"
#include "runtime/OleCalendar.h"

namespace lexova::web {

enum class NamesStatus { Missing, Read, Unreadable };

// A names file: its entries, and each entry's name and number.
struct NamesFile {
    NamesStatus status = NamesStatus::Missing;
    emscripten::val entries = emscripten::val::null();
    emscripten::val names = emscripten::val::null();
    emscripten::val numbers = emscripten::val::null();
};

NamesFile namesRead(const emscripten::val& names);

// An edit of the names file: a first start's "?" player, an added name, a renamed entry or a
// removed one.
enum class NamesEdit { First, Add, Rename, Remove };
enum class ChangeOutcome { Saved, Unchanged, Unreadable };

// The names file after an edit: the bytes to store when saved (else null), and the entry added,
// renamed or removed with its player's number ("" when it names no progress file).
struct NamesChange {
    ChangeOutcome outcome = ChangeOutcome::Unchanged;
    emscripten::val bytes = emscripten::val::null();
    std::string entry;
    std::string number;
};

// An edit of the names file as it is now: for Add, `a` is the name as typed; for Rename, `a` is
// the entry and `b` the new name as typed; for Remove, `a` is the entry. numbersWithFiles lists
// the numbers (as text) of the players that have a progress file.
NamesChange namesChange(const emscripten::val& names, NamesEdit edit, const std::string& a,
                        const std::string& b, const emscripten::val& numbersWithFiles);

// A name as typed, cleaned as the roster stores it ("" when nothing is left).
std::string cleanedName(const std::string& typed);

enum class SaveOutcome { Saved, Full, Failed };

// The progress file and its detail file after one more game, as the desktop appends them: each a
// Uint8Array to write, or null when it already holds the game (a game sent again is added once).
struct ProgressAppend {
    SaveOutcome outcome = SaveOutcome::Failed;
    emscripten::val progress = emscripten::val::null();
    emscripten::val details = emscripten::val::null();
    double place = 0;  // the game's place in the progress file, 1-based
};

// Adds a game's record and its detail line (whose place the append sets) to the player's
// progress file and detail file (either null when it is not there yet), unless they hold it:
// `sentPlace` is the place an earlier send of the game wrote its record at, 0 when none did.
ProgressAppend progressAppend(const emscripten::val& progress, int reclen,
                              const emscripten::val& record, const emscripten::val& details,
                              const emscripten::val& detailLine, double sentPlace);

// A file of the player folders: its path ("/pupils/names.txt", "/trk/pupils/trk3", ...) and
// its bytes.
struct StoredFile {
    std::string path;
    emscripten::val bytes = emscripten::val::null();
};

// The class export of both games' player folders as CSV bytes (what the desktop's "Export CSV"
// writes), from an array of StoredFile.
emscripten::val classCsv(const emscripten::val& files);

// The day and month names and the time separator of the reader's language, for the reports as
// the desktop takes them from the system's locale. Without them the reports name days in English.
void setDateNames(const plain::DateNames& names);

// The open game's report of a roster entry, or the message that there is none.
struct Report {
    bool report = false;  // false: `text` is the message that there is none
    std::string text;
    std::string name;
};

// `progress` is the player's progress file, null when there is none.
Report reportFor(const GameSession& session, const std::string& entry,
                 const emscripten::val& progress);

}  // namespace lexova::web
