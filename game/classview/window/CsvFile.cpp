/*
 * Writes to a temporary file that replaces the target on commit, so a failed write leaves the old
 * file alone.
 */
#include "window/CsvFile.h"

#include <QSaveFile>

namespace lexova::classview {

QString saveCsvFile(const QString& path, const QByteArray& csv) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(csv) != csv.size()) {
        // Read before cancelWriting, which sets an error text of its own.
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace lexova::classview
