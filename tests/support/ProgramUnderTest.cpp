#include "ProgramUnderTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTest>

#include "runtime/ProgramDir.h"

namespace lexova::programtest {

ProgramUnderTest::ProgramUnderTest(const QString& builtProgramDir, const QString& root)
    : root_(root.isEmpty() ? dir_.path() : root) {
    // A folder prepared by another process comes with the control registered by that process.
    const bool prepared = !root.isEmpty();
    if (!prepared) qputenv("XDG_DATA_HOME", registryHome_.path().toUtf8());
    const QDir built(builtProgramDir);
    QDir(root_).mkpath(QStringLiteral("pupils"));
    QDir(root_).mkpath(QStringLiteral("trk/pupils"));
    for (const char* name : {"libkinemo.so", "pics", "sounds", "help.txt", "trk/pics", "trk/sounds",
                             "trk/trkhelp.txt"}) {
        const QString source = built.absoluteFilePath(QLatin1String(name));
        const QString link = path(QLatin1Char('/') + QLatin1String(name));
        if (!QFileInfo::exists(source))
            problem_ += QStringLiteral("missing ") + source + QLatin1Char('\n');
        else if (!QFileInfo(link).isSymLink())
            QFile::link(source, link);
    }
    rt::setProgramDir(root_);
    menu_ = std::make_unique<Menuform>();
    menu_->onEnd = {};
    menu_->show();
    if (!problem_.isEmpty() || prepared) return;
    QLibrary control(path(QStringLiteral("/libkinemo.so")));
    using Register = int (*)();
    const auto registerServer = reinterpret_cast<Register>(control.resolve("DllRegisterServer"));
    if (registerServer == nullptr || registerServer() < 0)
        problem_ = QStringLiteral("the control did not register: ") + control.errorString();
}

ProgramUnderTest::~ProgramUnderTest() {
    closeGame();
    menu_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

GameWindow* ProgramUnderTest::open(int index) {
    QTest::mouseClick(menu_->Image1[static_cast<size_t>(index)], Qt::LeftButton);
    return menu_->gameWindow();
}

void ProgramUnderTest::closeGame() {
    if (GameWindow* w = menu_->gameWindow()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace lexova::programtest
