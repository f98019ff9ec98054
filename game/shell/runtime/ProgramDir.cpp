#include "runtime/ProgramDir.h"

#include <QCoreApplication>

namespace lexova::rt {

namespace {
QString& overridden() {
    static QString dir;
    return dir;
}
}  // namespace

QString ProgramDir() {
    if (!overridden().isEmpty()) return overridden();
    return QCoreApplication::applicationDirPath();
}

void setProgramDir(const QString& dir) { overridden() = dir; }

}  // namespace lexova::rt
