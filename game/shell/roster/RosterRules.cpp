#include "roster/RosterRules.h"

#include <algorithm>
#include <cmath>

#include "runtime/PlainText.h"

namespace lexova::roster {

namespace {
// The spaces between an entry's name and its number. A function, not a static object: entries
// are made during other files' static set-up too.
constexpr size_t kGapLength = 72;
std::string gap() { return std::string(kGapLength, ' '); }

// What the program writes as a first line: a count, digits only. A line that holds the 72 spaces
// of an entry followed by a number is an entry, whatever digits it starts with.
bool isEntryLine(std::string_view line) {
    const size_t at = line.rfind(gap());
    return at != std::string_view::npos &&
           isPlayerNumber(plain::trimSpaces(line.substr(at + kGapLength)));
}
}  // namespace

std::string makeEntry(std::string_view name, std::string_view number) {
    std::string entry(name);
    entry += gap();
    entry += number;
    return entry;
}

std::string cleanName(std::string_view typed) {
    std::string name;
    name.reserve(typed.size());
    for (size_t i = 0; i < typed.size(); ++i) {
        const auto b = static_cast<unsigned char>(typed[i]);
        const bool c1 = b == 0xC2 && i + 1 < typed.size() &&
                        static_cast<unsigned char>(typed[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(typed[i + 1]) < 0xA0;
        if (c1) ++i;
        name += b < 0x20 || b == 0x7F || c1 ? ' ' : typed[i];
    }
    return plain::trimSpaces(name);
}

std::string namePart(std::string_view entry) {
    return plain::trimSpaces(plain::leftCharacters(entry, kNameLength));
}

std::string numberPart(std::string_view entry) {
    size_t start = entry.size();
    for (int characters = 0; start > 0 && characters < kNumberLength; ++characters) {
        --start;
        while (start > 0 && (static_cast<unsigned char>(entry[start]) & 0xC0) == 0x80) --start;
    }
    return plain::trimSpaces(entry.substr(start));
}

bool isPlayerNumber(std::string_view number) {
    return !number.empty() &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string questionMarkEntry(long long number) { return makeEntry("?", std::to_string(number)); }

long long nextPlayerNumber(const std::vector<std::string>& entries,
                           const ProgressFileTest& hasProgressFile) {
    double highest = 0;
    for (const std::string& entry : entries)
        highest = std::max(highest, plain::val(numberPart(entry)));
    auto number = static_cast<long long>(highest) + 1;
    while (hasProgressFile(number)) ++number;
    return number;
}

std::vector<std::string> parseNamesFile(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    const size_t first = isEntryLine(lines.front()) ? 0 : 1;
    const double count = first == 0 ? 0 : plain::val(lines.front());
    // Lines past a count that is too small, or that is no count at all, are entries all the same:
    // the program always writes the count of what follows, so only damage leaves lines behind it,
    // and dropping them would lose those players at the next save and hand their numbers (and
    // files) to new players.
    size_t end = lines.size();
    const auto promised =
        count > 0 ? static_cast<size_t>(std::min<double>(std::floor(count), kMaxEntries)) : 0;
    while (end > 1 + promised && end > first && plain::isBlank(lines[end - 1])) --end;
    end = std::min(end, first + static_cast<size_t>(kMaxEntries));
    return {lines.begin() + static_cast<std::ptrdiff_t>(first),
            lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<std::string> namesFileLines(const std::vector<std::string>& entries) {
    std::vector<std::string> lines;
    lines.reserve(entries.size() + 1);
    lines.push_back(std::to_string(entries.size()));
    lines.insert(lines.end(), entries.begin(), entries.end());
    return lines;
}

std::string namesFileBytes(const std::vector<std::string>& entries) {
    return plain::crlfLines(namesFileLines(entries));
}

std::vector<std::string> namesFileEntries(std::string_view bytes) {
    return parseNamesFile(plain::splitLines(plain::decodeText(bytes)));
}

bool firstEntryEdit(std::vector<std::string>& entries, const ProgressFileTest& hasProgressFile) {
    if (!entries.empty()) return false;  // another copy has just written it
    entries.push_back(questionMarkEntry(nextPlayerNumber({}, hasProgressFile)));
    return true;
}

std::string addEntryEdit(std::vector<std::string>& entries, std::string_view name,
                         const ProgressFileTest& hasProgressFile) {
    entries.push_back(makeEntry(name, std::to_string(nextPlayerNumber(entries, hasProgressFile))));
    return entries.back();
}

bool renameEntryEdit(std::vector<std::string>& entries, std::string_view altered,
                     std::string_view renamed) {
    const auto it = std::find(entries.begin(), entries.end(), altered);
    if (it == entries.end()) return false;
    *it = renamed;
    return true;
}

bool removeEntryEdit(std::vector<std::string>& entries, std::string_view chosen,
                     const ProgressFileTest& hasProgressFile) {
    const auto it = std::find(entries.begin(), entries.end(), chosen);
    if (it == entries.end()) return false;
    if (entries.size() > 1) {
        entries.erase(it);
        return true;
    }
    // The deleted player's file goes once the roster is saved, so "?" may take that number.
    const std::string id = numberPart(chosen);
    *it = questionMarkEntry(nextPlayerNumber(
        {}, [&](long long n) { return std::to_string(n) != id && hasProgressFile(n); }));
    return true;
}

}  // namespace lexova::roster
