#pragma once
// Roster entries and the names file, on UTF-8 strings, shared by the desktop (roster/Roster.h
// wraps these for QString) and the browser build. An entry is the player's name, 72 spaces and
// the player's number; the names file is a count line followed by one entry per line.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lexova::roster {

inline constexpr int kNameLength = 32;
inline constexpr int kNumberLength = 8;
inline constexpr int kMaxEntries = 32767;

// Whether a progress file with this player number exists.
using ProgressFileTest = std::function<bool(long long)>;

std::string makeEntry(std::string_view name, std::string_view number);
// A name as typed or pasted: every control character (C0, DEL and C1: a line break or a tab from
// a copied spreadsheet cell) becomes a space, then spaces are trimmed. Empty when nothing is left.
std::string cleanName(std::string_view typed);
std::string namePart(std::string_view entry);    // first 32 whole characters, trimmed
std::string numberPart(std::string_view entry);  // last 8 characters (code points), trimmed
// Whether a number part names a progress file: decimal digits only.
bool isPlayerNumber(std::string_view number);
// The roster of a first start, or after its last player was deleted: "?" with number 1 (or the
// next number without a progress file).
std::string questionMarkEntry(long long number = 1);

// The number a new player gets: one more than the highest in the roster, skipping every number
// whose progress file exists, so that nobody inherits the games of somebody else.
long long nextPlayerNumber(const std::vector<std::string>& entries,
                           const ProgressFileTest& hasProgressFile);

// The entries of a names file's lines. The count line is only a hint: every entry line present is
// read, whatever it says (blank lines at the end beyond the count are no entries). A first line
// shaped like an entry (a name, 72 spaces and a number) is an entry whose count line was lost.
std::vector<std::string> parseNamesFile(const std::vector<std::string>& lines);
std::vector<std::string> namesFileLines(const std::vector<std::string>& entries);

// The names file's bytes: UTF-8, every line ended by CR LF.
std::string namesFileBytes(const std::vector<std::string>& entries);
// The entries of a names file's bytes, UTF-8 or Windows-1252, whatever its line ends.
std::vector<std::string> namesFileEntries(std::string_view bytes);

// The edits of the roster, applied to the names file as it is when it is changed (another copy
// of the program may have changed it since it was shown). Each is false when it no longer
// applies to the roster as it is now.
// A first start: one player "?" (number 1 or the next without a progress file), unless the file
// has players by now.
bool firstEntryEdit(std::vector<std::string>& entries, const ProgressFileTest& hasProgressFile);
// A new player with the next free number; returns the added entry.
std::string addEntryEdit(std::vector<std::string>& entries, std::string_view name,
                         const ProgressFileTest& hasProgressFile);
// Entry `altered` becomes `renamed`.
bool renameEntryEdit(std::vector<std::string>& entries, std::string_view altered,
                     std::string_view renamed);
// Entry `chosen` leaves the roster; the last player becomes "?", which may take the deleted
// player's number, since that player's progress file goes once the roster is saved.
bool removeEntryEdit(std::vector<std::string>& entries, std::string_view chosen,
                     const ProgressFileTest& hasProgressFile);

}  // namespace lexova::roster
