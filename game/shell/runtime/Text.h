#pragma once
// The text helpers the windows rely on, with the runtime's semantics: positions count from 1,
// Val reads a leading number and gives 0 when there is none. The rules the player files share
// with the browser build live in runtime/PlainText.h; these convert to and from its UTF-8.

#include <QByteArray>
#include <QString>
#include <string_view>

namespace lexova::rt {

QString Trim(const QString& s);  // spaces only, both ends
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start, int length = -1);  // start from 1
int InStr(const QString& haystack, const QString& needle);  // from 1, 0 when absent
double Val(const QString& s);
QString Str(long long n);  // decimal, no leading space
// The first n characters as a reader sees them: a character made of several code units (an emoji,
// a letter with its accent) is kept whole or left out whole, never cut in two.
QString LeftCharacters(const QString& s, int n);

// UTF-8 as a QString with every character kept: QString::fromUtf8 drops a U+FEFF at the start,
// which a name or a line may hold once the file's own byte order mark is gone.
QString fromUtf8(std::string_view utf8);

// Text files, UTF-8 or Windows-1252: plain::decodeText and plain::isText.
QString decodeText(const QByteArray& bytes);
bool isText(const QByteArray& bytes);

}  // namespace lexova::rt
