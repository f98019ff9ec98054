#pragma once
// Roster entries and the names file. An entry is the player's name, 72 spaces and the player's
// number; the names file is a count line followed by one entry per line.

#include <QString>
#include <functional>
#include <vector>

namespace lexova::roster {

inline constexpr int kNameLength = 32;
inline constexpr int kNumberLength = 8;
inline constexpr int kMaxEntries = 32767;

QString makeEntry(const QString& name, const QString& number);
// A name as typed or pasted: every control character (a line break or a tab from a copied
// spreadsheet cell) becomes a space, then spaces are trimmed. Empty when nothing is left.
QString cleanName(const QString& typed);
QString namePart(const QString& entry);    // first 32 whole characters, trimmed
QString numberPart(const QString& entry);  // last 8 characters, trimmed
// Whether a number part names a progress file: decimal digits only.
bool isPlayerNumber(const QString& number);
// The roster of a first start, or after its last player was deleted: "?" with number 1 (or the
// next number without a progress file).
QString placeholderEntry(long long number = 1);

// The number a new player gets: one more than the highest in the roster, skipping every number
// whose progress file exists, so that nobody inherits the games of somebody else.
long long nextPlayerNumber(const std::vector<QString>& entries,
                           const std::function<bool(long long)>& hasProgressFile);

// The entries of a names file's lines. The count line is only a hint: every entry line present is
// read, whatever it says (blank lines at the end beyond the count are no entries). A first line
// shaped like an entry (a name, 72 spaces and a number) is an entry whose count line was lost.
std::vector<QString> parseNamesFile(const std::vector<QString>& lines);
std::vector<QString> namesFileLines(const std::vector<QString>& entries);

}  // namespace lexova::roster
