#include "WindowFixture.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>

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

void ProgramFolder::linkProgramFiles(const QString& from) {
    for (const QString& sub : {QStringLiteral("pics"), QStringLiteral("sounds")}) {
        QDir(dir_.path()).mkpath(sub);
        QDirIterator it(from + "/" + sub, QDir::Files);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile::link(file, path("/" + sub + "/" + QFileInfo(file).fileName()));
        }
    }
}

}  // namespace lexova::dabbit::testing
