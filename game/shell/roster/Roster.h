#pragma once
// Roster entries and the names file over QString, for the windows: the rules of
// roster/RosterRules.h (where each is described), converted to and from UTF-8. An entry is the
// player's name, 72 spaces and the player's number.

#include <QString>
#include <string>
#include <vector>

namespace lexova::roster {

QString makeEntry(const QString& name, const QString& number);
QString cleanName(const QString& typed);
QString namePart(const QString& entry);
QString numberPart(const QString& entry);
bool isPlayerNumber(const QString& number);
QString placeholderEntry(long long number = 1);  // questionMarkEntry
std::vector<QString> parseNamesFile(const std::vector<QString>& lines);
std::vector<QString> namesFileLines(const std::vector<QString>& entries);

// Entries as UTF-8 for the rules, and back.
std::vector<std::string> utf8Entries(const std::vector<QString>& entries);
std::vector<QString> qtEntries(const std::vector<std::string>& entries);

}  // namespace lexova::roster
