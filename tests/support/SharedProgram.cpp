/*
 * Makes a program folder usable by other processes. A child process registers the control in a new
 * registry home, then the folders are opened up; a failed registration sets the problem text and
 * stops there.
 */
#include "SharedProgram.h"

#include <sys/stat.h>

#include <QDirIterator>
#include <QFile>
#include <QLibrary>

#include "ChildRuns.h"

namespace lexova::programtest {

namespace {
int registerTheControl(const QStringList& args) {
    QLibrary control(args.value(0) + QStringLiteral("/libkinemo.so"));
    using Register = int (*)();
    // The entry point answers with a COM result, where negative values mean failure.
    const auto registerServer = reinterpret_cast<Register>(control.resolve("DllRegisterServer"));
    return registerServer != nullptr && registerServer() >= 0 ? 0 : 1;
}
// Runs during static initialisation, so the child scenario is known before main looks for --child.
[[maybe_unused]] const bool kRegisters = registerChild("register", registerTheControl);

// QTemporaryDir creates its folder for the owner alone; 0755 lets others read and enter it.
void openToEverybody(const QString& dir) { chmod(QFile::encodeName(dir).constData(), 0755); }
}  // namespace

SharedProgram::SharedProgram(const ProgramUnderTest& program) {
    qputenv("XDG_DATA_HOME", registryHome_.path().toUtf8());
    const ChildResult registered = runChild("register", {program.root()}, {}, 60000);
    if (registered.exitCode != 0) {
        problem_ = QStringLiteral("the control did not register: ") + registered.errors;
        return;
    }
    for (const QString& dir : {program.root(), program.path(QStringLiteral("/trk")),
                               program.path(QStringLiteral("/pupils")),
                               program.path(QStringLiteral("/trk/pupils")), registryHome_.path()})
        openToEverybody(dir);
    // Walked only after registering, because the child creates the folders below the registry
    // home.
    QDirIterator registry(registryHome_.path(), QDir::Dirs | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
    while (registry.hasNext()) openToEverybody(registry.next());
}

}  // namespace lexova::programtest
