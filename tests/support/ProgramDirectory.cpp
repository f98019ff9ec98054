/*
 * Prepares a folder that the program can run from. Construction creates the player folders and
 * makes the root the program directory; useBuiltProgram then redirects the data home, links the
 * built files in and registers the control, in that order. Problems come back as text, and an
 * empty string means success.
 */
#include "ProgramDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include "runtime/ProgramDir.h"

namespace lexova::programtest {

// The root falls back to the path of dir_, so dir_ has to be declared before root_ in the class.
ProgramDirectory::ProgramDirectory(const QString& root)
    : root_(root.isEmpty() ? dir_.path() : root) {
    QDir(root_).mkpath(QStringLiteral("pupils"));
    QDir(root_).mkpath(QStringLiteral("trk/pupils"));
    rt::setProgramDir(root_);
}

bool ProgramDirectory::writeRoster(const GameFiles& game, const QString& name, int number) const {
    QFile names(path(QLatin1String(game.names)));
    if (!names.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The count, then one entry: the name, 72 spaces and the number.
    const QByteArray entry =
        (name + QString(72, QLatin1Char(' ')) + QString::number(number)).toUtf8();
    // The 5 extra bytes are "1", and two line ends of two bytes each. For Sam with number 1 the
    // entry is 3 + 72 + 1 = 76 bytes, 81 in all. Sizes are in UTF-8 bytes, so accented names count
    // correctly.
    return names.write("1\r\n" + entry + "\r\n") == entry.size() + 5;
}

QString ProgramDirectory::linkBuilt(const QString& builtDir,
                                    std::initializer_list<const char*> required,
                                    std::initializer_list<const char*> optional) const {
    const QDir built(builtDir);
    QString problem;
    const auto link = [&](const char* name, bool needed) {
        const QString source = built.absoluteFilePath(QLatin1String(name));
        const QString target = path(QLatin1Char('/') + QLatin1String(name));
        // A missing required file adds a line to the report and a missing optional one is passed
        // over, so one call lists everything absent.
        if (!QFileInfo::exists(source)) {
            if (needed) problem += QStringLiteral("missing ") + source + QLatin1Char('\n');
        } else if (!QFileInfo(target).isSymLink()) {
            // Skipped when the target is already a link, so the same root can be prepared again.
            QFile::link(source, target);
        }
    };
    for (const char* name : required) link(name, true);
    for (const char* name : optional) link(name, false);
    return problem;
}

void ProgramDirectory::useOwnRegistry() { qputenv("XDG_DATA_HOME", registryHome_.path().toUtf8()); }

QString ProgramDirectory::registerControl() const {
    QLibrary control(path(QStringLiteral("/libkinemo.so")));
    using Register = int (*)();
    const auto registerServer = reinterpret_cast<Register>(control.resolve("DllRegisterServer"));
    // A negative result is a failure code, as is usual for this entry point; zero and above count
    // as registered.
    if (registerServer == nullptr || registerServer() < 0)
        return QStringLiteral("the control did not register: ") + control.errorString();
    return {};
}

QString ProgramDirectory::useBuiltProgram(const QString& builtDir,
                                          std::initializer_list<const char*> required,
                                          std::initializer_list<const char*> optional) {
    // Must precede registration, so that the control is registered with the data home already
    // pointing at this object's own folder.
    useOwnRegistry();
    const QString missing = linkBuilt(builtDir, required, optional);
    // Registration loads the control through its link in the folder, so it is tried only when no
    // required file is missing.
    return missing.isEmpty() ? registerControl() : missing;
}

}  // namespace lexova::programtest
