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
    const auto promised = static_cast<size_t>(std::min<double>(std::floor(count), kMaxEntries));
    const size_t present = std::min(promised, lines.size() - 1);
    return {lines.begin() + 1, lines.begin() + 1 + static_cast<std::ptrdiff_t>(present)};
}

std::vector<QString> namesFileLines(const std::vector<QString>& entries) {
    std::vector<QString> lines;
    lines.reserve(entries.size() + 1);
    lines.push_back(QString::number(entries.size()));
    lines.insert(lines.end(), entries.begin(), entries.end());
    return lines;
}

}  // namespace lexova::roster
