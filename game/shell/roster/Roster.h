#pragma once
// Roster entries and the names file. An entry is the player's name, 72 spaces and the player's
// number; the names file is a count line followed by one entry per line.

#include <QString>
#include <vector>

namespace lexova::roster {

inline constexpr int kNameLength = 32;
inline constexpr int kNumberLength = 8;
inline constexpr int kMaxEntries = 32767;

QString makeEntry(const QString& name, const QString& number);
QString namePart(const QString& entry);    // first 32 characters, trimmed
QString numberPart(const QString& entry);  // last 8 characters, trimmed
// Whether a number part names a progress file: decimal digits only.
bool isPlayerNumber(const QString& number);
// The roster of a first start, or after its last player was deleted: "?" with number 1.
QString placeholderEntry();

// The entries of a names file's lines. A count that is negative or not a number reads as 0
// entries; a count beyond the lines present reads the entries that are there, and a count short
// of them reads every entry line present.
std::vector<QString> parseNamesFile(const std::vector<QString>& lines);
std::vector<QString> namesFileLines(const std::vector<QString>& entries);

}  // namespace lexova::roster
