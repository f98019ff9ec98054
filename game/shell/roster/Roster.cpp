/*
 * Gives the windows a QString form of the roster rules, which work on UTF-8 std::string. Each
 * function converts its arguments, calls the rule and converts any text that comes back; no rule
 * is decided here. Most share their name with the rule they call, and the std::string argument is
 * what selects the other overload.
 */
#include "roster/Roster.h"

#include "roster/RosterRules.h"
#include "runtime/Text.h"

namespace lexova::roster {

QString makeEntry(const QString& name, const QString& number) {
    return rt::fromUtf8(makeEntry(name.toStdString(), number.toStdString()));
}

QString cleanName(const QString& typed) {
    return rt::fromUtf8(cleanName(typed.toStdString()));
}

QString namePart(const QString& entry) {
    return rt::fromUtf8(namePart(entry.toStdString()));
}

QString numberPart(const QString& entry) {
    return rt::fromUtf8(numberPart(entry.toStdString()));
}

bool isPlayerNumber(const QString& number) { return isPlayerNumber(number.toStdString()); }

// Named differently from the rule it calls because both take a number, and C++ cannot overload on
// the return type alone.
QString placeholderEntry(long long number) {
    return rt::fromUtf8(questionMarkEntry(number));
}

std::vector<QString> parseNamesFile(const std::vector<QString>& lines) {
    // The inner call gets std::string lines and so reaches the rule, not this function again.
    return qtEntries(parseNamesFile(utf8Entries(lines)));
}

std::vector<QString> namesFileLines(const std::vector<QString>& entries) {
    return qtEntries(namesFileLines(utf8Entries(entries)));
}

// Keeps order and count, as qtEntries does on the way back, so an entry's index means the same on
// both sides.
std::vector<std::string> utf8Entries(const std::vector<QString>& entries) {
    std::vector<std::string> utf8;
    utf8.reserve(entries.size());
    for (const QString& e : entries) utf8.push_back(e.toStdString());
    return utf8;
}

std::vector<QString> qtEntries(const std::vector<std::string>& entries) {
    std::vector<QString> qt;
    qt.reserve(entries.size());
    for (const std::string& e : entries) qt.push_back(rt::fromUtf8(e));
    return qt;
}

}  // namespace lexova::roster
