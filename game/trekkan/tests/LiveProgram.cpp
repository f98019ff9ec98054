/*
 * Fills a program folder with links to the built control library and its assets, then loads the
 * linked library and calls its registration function. Problems are collected as text, and a
 * missing required file ends the constructor before anything is registered.
 */
#include "LiveProgram.h"

#include <QDir>
#include <QFile>
#include <QLibrary>

namespace lexova::trekkan::testing {

LiveProgram::LiveProgram(const QString& builtProgramDir, const QString& player, int number)
    : folder_(player, number) {
    // Must be set before the library registers, so that whatever it stores under XDG_DATA_HOME
    // lands in the temporary folder.
    qputenv("XDG_DATA_HOME", registryHome_.path().toUtf8());
    const QString P = folder_.path();
    const QString built = QDir(builtProgramDir).absolutePath();
    // Sounds are played when present; with the dummy audio driver nothing checks them.
    const struct {
        const char* path;
        bool required;
    } links[] = {{"libkinemo.so", true}, {"trk/pics", true}, {"trk/sounds", false}};
    for (const auto& link : links) {
        const QString source = built + QLatin1Char('/') + QLatin1String(link.path);
        if (!QFile::exists(source)) {
            if (link.required) problem_ += QStringLiteral("missing ") + source + QLatin1Char('\n');
            continue;
        }
        QFile::link(source, P + QLatin1Char('/') + QLatin1String(link.path));
    }
    if (!problem_.isEmpty()) return;

    QLibrary control(P + QStringLiteral("/libkinemo.so"));
    using Register = int (*)();
    const auto registerServer = reinterpret_cast<Register>(control.resolve("DllRegisterServer"));
    // A null pointer means the library or its function was not found; a negative result means
    // registration failed.
    if (!registerServer || registerServer() < 0) {
        problem_ = QStringLiteral("the control did not register: ") + control.errorString();
    }
}

}  // namespace lexova::trekkan::testing
