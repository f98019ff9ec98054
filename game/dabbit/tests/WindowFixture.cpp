/*
 * Gives a window test its own program directory with a one-player roster, and closes modal dialogs
 * as they open. The destructor takes the dialog observer away again. useBuiltProgram is a further
 * step for tests of the real control: it links the built files into the folder, then loads and
 * registers the control from there.
 */
#include "WindowFixture.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include "roster/Roster.h"
#include "runtime/Files.h"
#include "runtime/Messages.h"
#include "runtime/ProgramDir.h"

namespace lexova::dabbit::testing {

ProgramFolder::ProgramFolder() {
    QDir(dir_.path()).mkpath(QStringLiteral("pupils"));
    const std::vector<QString> entries{
        roster::makeEntry(QStringLiteral("Sam"), QStringLiteral("1"))};
    rt::writeLines(path(QStringLiteral("/pupils/names.txt")), roster::namesFileLines(entries));
    rt::setProgramDir(dir_.path());
    rt::setModalObserver([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
    });
}

ProgramFolder::~ProgramFolder() { rt::setModalObserver({}); }

QString ProgramFolder::useBuiltProgram(const QString& builtDir) {
    // Set before the control is loaded, so that it already sees this value when it registers.
    qputenv("XDG_DATA_HOME", registryHome_.path().toUtf8());
    QString problem;
    for (const QString& name :
         {QStringLiteral("libkinemo.so"), QStringLiteral("pics"), QStringLiteral("sounds")}) {
        const QString source = QDir(builtDir).absoluteFilePath(name);
        if (!QFileInfo::exists(source))
            problem += QStringLiteral("missing ") + source + QLatin1Char('\n');
        else
            QFile::link(source, path(QLatin1Char('/') + name));
    }
    if (!problem.isEmpty()) return problem;
    QLibrary control(path(QStringLiteral("/libkinemo.so")));
    using Register = int (*)();
    // resolve loads the library itself if needed and gives null on failure, which the next check
    // catches.
    const auto registerServer = reinterpret_cast<Register>(control.resolve("DllRegisterServer"));
    if (registerServer == nullptr || registerServer() < 0)
        return QStringLiteral("the control did not register: ") + control.errorString();
    return {};
}

}  // namespace lexova::dabbit::testing
