#pragma once
// The player files' rules for the page, from bytes to bytes: the page reads a file from the
// browser's storage, hands its bytes in as hex ("-" for a file that is not there), and writes back
// what comes out. Every answer is JSON.

#include <string>

#include "play/GameSession.h"

namespace lexova::web {

// A names file: {"status": "missing" | "read" | "unreadable", "entries": [...],
// "names": [...], "numbers": [...]}.
std::string namesRead(const std::string& namesHex);

// An edit of the names file as it is now: "first" (a first start's "?"), "add" (a = the name as
// typed), "rename" (a = the entry, b = the new name as typed) or "remove" (a = the entry).
// numbersWithFiles lists the players' numbers that have a progress file, comma separated.
// Answers {"outcome": "saved" | "unchanged" | "unreadable", "bytes": "<hex>", "entry": "...",
// "number": "..."}: the bytes to store when saved, and the entry added, renamed or (for remove)
// removed with its player's number ("" when it names no progress file).
std::string namesChange(const std::string& namesHex, const std::string& edit, const std::string& a,
                        const std::string& b, const std::string& numbersWithFiles);

// A name as typed, cleaned as the roster stores it ("" when nothing is left).
std::string cleanedName(const std::string& typed);

// {"outcome": "saved" | "full" | "failed", "bytes": "<hex>", "details": "<hex>"}: the progress
// file after one more game, and its detail file ("-" for a missing one) after the game's line
// (`detailHex`, a detail line whose place the append sets), as the desktop appends them.
std::string progressAppend(const std::string& progressHex, int reclen, const std::string& recordHex,
                           const std::string& detailsHex, const std::string& detailHex);

// The class export of both games' player folders as CSV bytes in hex (what the desktop's
// "Export CSV" writes). `files` holds one line per player file: its path ("/pupils/names.txt",
// "/trk/pupils/trk3", ...), a space and its bytes in hex.
std::string classCsvHex(const std::string& files);

// The day and month names and the time separator of the reader's language, for the reports as
// the desktop takes them from the system's locale: seven day names from Monday, twelve month
// names and the separator, one per line. Without them the reports name days in English.
void setDateNames(const std::string& lines);

// The open game's report of a roster entry, or the message that there is none, as
// {"report": true | false, "text": "...", "name": "..."}.
std::string reportFor(const GameSession& session, const std::string& entry,
                      const std::string& progressHex, bool hasFile);

}  // namespace lexova::web
