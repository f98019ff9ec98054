#pragma once
// The text helpers the windows rely on, with the runtime's semantics: positions count from 1,
// Val reads a leading number and gives 0 when there is none.

#include <QByteArray>
#include <QString>
#include <vector>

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

// Text files: UTF-8 where the bytes are valid UTF-8, Windows-1252 otherwise.
QString decodeText(const QByteArray& bytes);
// Whether bytes are text in one of those: no NUL byte (a UTF-16 file is full of them), and valid
// UTF-8 or free of the five bytes that Windows-1252 leaves undefined.
bool isText(const QByteArray& bytes);
// Lines split at CR LF, a lone CR or a lone LF; a last line without an end is a line too.
std::vector<QString> splitLines(const QString& text);

}  // namespace lexova::rt
