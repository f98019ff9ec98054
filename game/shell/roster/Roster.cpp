#include "roster/Roster.h"

#include <algorithm>
#include <cmath>

#include "runtime/Text.h"

namespace lexova::roster {

QString makeEntry(const QString& name, const QString& number) {
    return name + QString(72, u' ') + number;
}

QString cleanName(const QString& typed) {
    QString name = typed;
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control) c = u' ';
    return rt::Trim(name);
}

QString namePart(const QString& entry) { return rt::Trim(rt::LeftCharacters(entry, kNameLength)); }

QString numberPart(const QString& entry) { return rt::Trim(rt::Right(entry, kNumberLength)); }

bool isPlayerNumber(const QString& number) {
    if (number.isEmpty()) return false;
    for (QChar c : number)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString placeholderEntry(long long number) {
    return makeEntry(QStringLiteral("?"), rt::Str(number));
}

long long nextPlayerNumber(const std::vector<QString>& entries,
                           const std::function<bool(long long)>& hasProgressFile) {
    double highest = 0;
    for (const QString& entry : entries) highest = std::max(highest, rt::Val(numberPart(entry)));
    auto number = static_cast<long long>(highest) + 1;
    while (hasProgressFile(number)) ++number;
    return number;
}

namespace {
// What the program writes as a first line: a count, digits only. A line that holds the 72 spaces
// of an entry followed by a number is an entry, whatever digits it starts with.
bool isEntryLine(const QString& line) {
    const QString gap(72, u' ');
    const qsizetype at = line.lastIndexOf(gap);
    return at >= 0 && isPlayerNumber(rt::Trim(line.mid(at + gap.size())));
}
}  // namespace

std::vector<QString> parseNamesFile(const std::vector<QString>& lines) {
    if (lines.empty()) return {};
    const size_t first = isEntryLine(lines.front()) ? 0 : 1;
    const double count = first == 0 ? 0 : rt::Val(lines.front());
    // Lines past a count that is too small, or that is no count at all, are entries all the same:
    // the program always writes the count of what follows, so only damage leaves lines behind it,
    // and dropping them would lose those players at the next save and hand their numbers (and
    // files) to new players.
    size_t end = lines.size();
    const auto promised =
        count > 0 ? static_cast<size_t>(std::min<double>(std::floor(count), kMaxEntries)) : 0;
    while (end > 1 + promised && end > first && lines[end - 1].trimmed().isEmpty()) --end;
    end = std::min(end, first + static_cast<size_t>(kMaxEntries));
    return {lines.begin() + static_cast<std::ptrdiff_t>(first),
            lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<QString> namesFileLines(const std::vector<QString>& entries) {
    std::vector<QString> lines;
    lines.reserve(entries.size() + 1);
    lines.push_back(QString::number(entries.size()));
    lines.insert(lines.end(), entries.begin(), entries.end());
    return lines;
}

}  // namespace lexova::roster
