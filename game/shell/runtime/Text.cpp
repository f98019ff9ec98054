#include "runtime/Text.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <array>

namespace lexova::rt {

QString Trim(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s[first] == u' ') ++first;
    while (last > first && s[last - 1] == u' ') --last;
    return s.mid(first, last - first);
}

QString Left(const QString& s, int n) { return s.left(std::max(n, 0)); }

QString Right(const QString& s, int n) { return s.right(std::max(n, 0)); }

QString Mid(const QString& s, int start, int length) {
    return s.mid(std::max(start, 1) - 1, length);
}

int InStr(const QString& haystack, const QString& needle) {
    return static_cast<int>(haystack.indexOf(needle)) + 1;
}

double Val(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
    qsizetype start = i;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    bool digits = false;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, digits = true;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, digits = true;
    }
    if (!digits) return 0;
    return s.mid(start, i - start).toDouble();
}

QString Str(long long n) { return QString::number(n); }

QString LeftCharacters(const QString& s, int n) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, s);
    qsizetype end = 0;
    for (int i = 0; i < n && end < s.size(); ++i) {
        const qsizetype next = characters.toNextBoundary();
        if (next < 0) break;
        end = next;
    }
    return s.left(end);
}

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    text.clear();
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b)));
    }
    return text;
}

bool isText(const QByteArray& bytes) {
    if (bytes.contains('\0')) return false;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8.decode(bytes);  // decoding sets hasError
    if (!utf8.hasError()) return true;
    for (const char undefined : {'\x81', '\x8d', '\x8f', '\x90', '\x9d'})
        if (bytes.contains(undefined)) return false;
    return true;
}

std::vector<QString> splitLines(const QString& text) {
    std::vector<QString> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.push_back(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.mid(start));
    return lines;
}

}  // namespace lexova::rt
