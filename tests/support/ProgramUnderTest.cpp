/*
 * Runs the real menu over a linked program folder. The constructor links the files, shows the menu
 * and registers the control last, and only when nothing was missing. The destructor closes the
 * game before the menu goes.
 */
#include "ProgramUnderTest.h"

#include <QCoreApplication>
#include <QTest>

namespace lexova::programtest {

ProgramUnderTest::ProgramUnderTest(const QString& builtProgramDir, const QString& root)
    : dir_(root) {
    // A folder prepared by another process comes with the control registered by that process.
    const bool prepared = !root.isEmpty();
    // Comes before anything touches the registry, so that registering does not write to the user's
    // own.
    if (!prepared) dir_.useOwnRegistry();
    problem_ = dir_.linkBuilt(builtProgramDir, {"libkinemo.so", "pics", "sounds", "help.txt",
                                                "trk/pics", "trk/sounds", "trk/trkhelp.txt"});
    menu_ = std::make_unique<Menuform>();
    menu_->onEnd = {};
    menu_->show();
    if (!problem_.isEmpty() || prepared) return;
    problem_ = dir_.registerControl();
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
    // Qt leaves deferred deletes to a running event loop; none runs here, so they are delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace lexova::programtest
