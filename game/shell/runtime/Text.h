#pragma once
// The text helpers the windows rely on, with the runtime's semantics: positions count from 1,
// Val reads a leading number and gives 0 when there is none.

#include <QByteArray>
#include <QString>

namespace lexova::rt {

QString Trim(const QString& s);  // spaces only, both ends
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start, int length = -1);  // start from 1
int InStr(const QString& haystack, const QString& needle);  // from 1, 0 when absent
double Val(const QString& s);
QString Str(long long n);  // decimal, no leading space

// Text files: UTF-8 where the bytes are valid UTF-8, Windows-1252 otherwise.
QString decodeText(const QByteArray& bytes);

}  // namespace lexova::rt
