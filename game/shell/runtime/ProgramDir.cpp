/*
 * Answers where the program and its player files live, working the folders out again on each call,
 * so an override given to setProgramDir also moves a relative player folder.
 */
#include "runtime/ProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include "classlink/ClassAddress.h"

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

QString playerFolderSetting() {
    QString folder = qEnvironmentVariable("LEXOVA_PLAYER_DIR");
    // A variable that is set but empty counts as unset, so the setting is read then.
    if (folder.isEmpty()) {
        const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                                 QStringLiteral("Lexova"), QStringLiteral("lexova"));
        folder = settings.value(QStringLiteral("PlayerFolder")).toString();
    }
    return folder;
}

QString PlayerDir() {
    const QString folder = playerFolderSetting();
    if (folder.isEmpty()) return ProgramDir();
    if (classlink::isWebAddress(folder)) return classlink::mirrorFolder(folder);
    // An absolute folder is only tidied; with P as /opt/lexova, "../class" becomes /opt/class.
    return QDir::cleanPath(QDir(ProgramDir()).absoluteFilePath(folder));
}

}  // namespace lexova::rt
