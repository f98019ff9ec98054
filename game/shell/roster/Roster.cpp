#include "roster/Roster.h"

#include <cmath>

#include "runtime/Text.h"

namespace lexova::roster {

QString makeEntry(const QString& name, const QString& number) {
    return name + QString(72, u' ') + number;
}

QString namePart(const QString& entry) { return rt::Trim(rt::Left(entry, kNameLength)); }

QString numberPart(const QString& entry) { return rt::Trim(rt::Right(entry, kNumberLength)); }

bool isPlayerNumber(const QString& number) {
    if (number.isEmpty()) return false;
    for (QChar c : number)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString placeholderEntry() { return makeEntry(QStringLiteral("?"), QStringLiteral("1")); }

std::vector<QString> parseNamesFile(const std::vector<QString>& lines) {
    if (lines.empty()) return {};
    const double count = rt::Val(lines.front());
    if (!(count > 0)) return {};
    // Lines past a count that is too small are entries all the same: the program always writes
    // the count of what follows, so only damage leaves lines behind it, and dropping them would
    // lose those players at the next save and hand their numbers (and files) to new players.
    size_t end = lines.size();
    const auto promised = static_cast<size_t>(std::min<double>(std::floor(count), kMaxEntries));
    while (end > 1 + promised && lines[end - 1].trimmed().isEmpty()) --end;
    end = std::min(end, 1 + static_cast<size_t>(kMaxEntries));
    return {lines.begin() + 1, lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<QString> namesFileLines(const std::vector<QString>& entries) {
    std::vector<QString> lines;
    lines.reserve(entries.size() + 1);
    lines.push_back(QString::number(entries.size()));
    lines.insert(lines.end(), entries.begin(), entries.end());
    return lines;
}

}  // namespace lexova::roster
