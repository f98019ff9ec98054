/*
 * Bridges QString and the UTF-8 rules in plain. Simple slicing and searching work on the QString
 * directly, while Val, LeftCharacters and decodeText hand bytes to plain; the text that comes back
 * passes through fromUtf8. Counts and positions are in UTF-16 code units except in LeftCharacters.
 */
#include "runtime/Text.h"

#include <QStringDecoder>

#include "runtime/PlainText.h"

namespace lexova::rt {

QString Trim(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s[first] == u' ') ++first;
    while (last > first && s[last - 1] == u' ') --last;
    return s.mid(first, last - first);
}

// Clamped because QString::left returns the whole string for a negative count.
QString Left(const QString& s, int n) { return s.left(std::max(n, 0)); }

QString Right(const QString& s, int n) { return s.right(std::max(n, 0)); }

QString Mid(const QString& s, int start, int length) {
    // A start below 1 counts as 1; length -1 takes the rest.
    return s.mid(std::max(start, 1) - 1, length);
}

int InStr(const QString& haystack, const QString& needle) {
    // indexOf gives -1 when absent, so adding 1 yields 0.
    return static_cast<int>(haystack.indexOf(needle)) + 1;
}

double Val(const QString& s) { return plain::val(s.toStdString()); }

QString Str(long long n) { return QString::number(n); }

QString LeftCharacters(const QString& s, int n) {
    return fromUtf8(plain::leftCharacters(s.toStdString(), n));
}

QString fromUtf8(std::string_view utf8) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

namespace {
std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}
}  // namespace

QString decodeText(const QByteArray& bytes) {
    return fromUtf8(plain::decodeText(viewOf(bytes)));
}

bool isText(const QByteArray& bytes) { return plain::isText(viewOf(bytes)); }

}  // namespace lexova::rt
