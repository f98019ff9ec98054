#pragma once
// Writes the class's CSV export to a file chosen by the teacher: the whole file or nothing.

#include <QByteArray>
#include <QString>

namespace lexova::classview {

// Empty when saved, else why the file could not be written (an existing file stays as it was).
QString saveCsvFile(const QString& path, const QByteArray& csv);

}  // namespace lexova::classview
