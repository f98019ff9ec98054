// Pictures of the teachers' window for the README: a school year of a class of 28 invented
// children (SchoolYear.h), the window at 1366x768 and 1920x1080 with a child selected, each part
// of the class as a whole, the PDF, and the menu with its Teachers button.
// Usage: lexova_classview_screens OUTPUT_FOLDER [PLAYER_FOLDER]
// PLAYER_FOLDER keeps the invented class (pupils/ and trk/pupils/) for trying the real program with
// LEXOVA_PLAYER_DIR; it must not hold a class already.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "SchoolYear.h"
#include "menu/GameRegistry.h"
#include "menu/Menuform.h"
#include "runtime/OleCalendar.h"
#include "window/ClassPrinting.h"
#include "window/ClassProgressWindow.h"

using namespace lexova;
using namespace lexova::classview;
using namespace lexova::classview::testing;

namespace {

bool shoot(QWidget& window, const QString& path) {
    QApplication::processEvents();
    return window.grab().save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [PLAYER_FOLDER]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir temporary;
    const QString playerDir = argc == 3 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    if (QFile::exists(playerDir + QStringLiteral("/pupils/names.txt")) ||
        QFile::exists(playerDir + QStringLiteral("/trk/pupils/trknames.txt"))) {
        std::fprintf(stderr, "%s already holds a class\n", qPrintable(playerDir));
        return 2;
    }
    QDir(playerDir).mkpath(QStringLiteral("pupils"));
    QDir(playerDir).mkpath(QStringLiteral("trk/pupils"));
    for (GameKind kind : {GameKind::Trekkan, GameKind::Dabbit})
        if (!writePupils(playerDir, schoolYear(kind, {}))) return 1;
    // One damaged progress file: a game cut off in the middle, as a full disk might leave it.
    QFile damaged(playerDir + QStringLiteral("/trk/pupils/trk6"));
    if (damaged.open(QIODevice::Append)) damaged.write(QByteArray(20, '\x01'));
    damaged.close();

    ClassProgressWindow window(playerDir);
    // The class's last week of the year, so that "this week" and the reasons for attention
    // read as they would on that day.
    window.setToday(figures::dayOf(plain::oleDate({2026, 7, 17, 12, 0, 0, 0})));
    bool ok = true;
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        // A window on such a screen, less the panel and the title bar.
        window.resize(size - QSize(0, 60));
        window.show();
        for (GameKind kind : {GameKind::Trekkan, GameKind::Dabbit}) {
            ClassTab& tab = window.tab(kind);
            window.tabWidget().setCurrentWidget(&tab);
            tab.table().selectRow(2);
            const QString name = QStringLiteral("%1/teachers-%2-%3x%4.png")
                                     .arg(out, kind == GameKind::Trekkan ? "trekkan" : "dabbit")
                                     .arg(size.width())
                                     .arg(size.height());
            ok = shoot(window, name) && ok;
        }
    }
    // Each view of the class and of the child, at 1366x768.
    window.resize(1366, 708);
    ClassTab& trekkan = window.tab(GameKind::Trekkan);
    window.tabWidget().setCurrentWidget(&trekkan);
    const char* const classViews[] = {"sounds", "confusions", "class-weeks", "class-time"};
    for (int i = 0; i < 4; ++i) {
        trekkan.classTabs().setCurrentIndex(i);
        ok = shoot(window, QStringLiteral("%1/teachers-%2.png").arg(out, classViews[i])) && ok;
    }
    trekkan.classTabs().setCurrentIndex(0);
    const char* const childViews[] = {"child-weeks", "child-time", "child-words"};
    for (int i = 0; i < 3; ++i) {
        trekkan.child().tabs().setCurrentIndex(i);
        ok = shoot(window, QStringLiteral("%1/teachers-%2.png").arg(out, childViews[i])) && ok;
    }
    for (GameKind kind : {GameKind::Trekkan, GameKind::Dabbit}) {
        ClassTab& tab = window.tab(kind);
        const QString pdf = QStringLiteral("%1/teachers-%2.pdf")
                                .arg(out, kind == GameKind::Trekkan ? "trekkan" : "dabbit");
        ok = savePdf(pdf, kind, tab.model(), tab.proxy()).isEmpty() && ok;
    }
    registerClassWindow(
        [&](ClassFolderFreshen) { return std::make_unique<ClassProgressWindow>(playerDir); });
    Menuform menu;
    ok = shoot(menu, QStringLiteral("%1/teachers-menu.png").arg(out)) && ok;
    return ok ? 0 : 1;
}
