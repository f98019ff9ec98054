#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineSeries>
#include <QMap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "ClassFixture.h"
#include "SchoolYear.h"
#include "menu/GameRegistry.h"
#include "menu/Menuform.h"
#include "runtime/OleDate.h"
#include "testing/PassTeacherGate.h"
#include "window/ClassPrinting.h"
#include "window/ClassProgressWindow.h"
#include "window/CsvFile.h"

using namespace lexova;
using namespace lexova::classview;
using namespace lexova::classview::testing;

namespace {

QDateTime day(int d, int hour = 10) { return QDateTime(QDate(2025, 3, d), QTime(hour, 0)); }
long long dayNumber(int d) { return figures::dayOf(rt::toOleDate(day(d, 12))); }

// Trekkan: Ann made "that" twice and "chat" once in two games (the first recorded with its
// choices: sh chosen for ch once, then right; the second from before details were kept), bob won
// one recorded game with every first choice right, Cara never played. Dabbit: one player with
// one game. The teacher looks on Friday 7 March 2025.
class SmallClass : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("pupils"));
        QDir(dir.path()).mkpath(QStringLiteral("trk/pupils"));
        FixtureGame annFirst{{"that", "chat"}, 1, 2, day(3)};
        annFirst.end = records::GameEnd::Stopped;
        annFirst.offered = {"that", "chat", "shin", "whip"};
        annFirst.choices = {{0, "th", true, 31}, {1, "sh", false, 22}, {1, "ch", true, 40}};
        FixtureGame bobsWin{{"thin", "what", "shed", "chip"}, 0, 1, day(4)};
        bobsWin.end = records::GameEnd::Won;
        bobsWin.offered = {"thin", "what", "shed", "chip"};
        bobsWin.choices = {
            {0, "th", true, 10}, {1, "wh", true, 10}, {2, "sh", true, 10}, {3, "ch", true, 10}};
        ASSERT_TRUE(writeClass(dir.path(), GameKind::Trekkan,
                               {{QStringLiteral("Ann"), {annFirst, {{"that"}, 3, 2, day(5)}}},
                                {QStringLiteral("bob"), {bobsWin}},
                                {QStringLiteral("Cara"), {}}}));
        ASSERT_TRUE(writeClass(dir.path(), GameKind::Dabbit,
                               {{QStringLiteral("Dee"), {{{"boot"}, 2, 3, day(6)}}}}));
    }

    // Walks the proxy rather than the model, so the names come in the order shown, without those
    // the search has filtered out.
    QStringList shownNames(ClassTab& tab) {
        QStringList names;
        for (int row = 0; row < tab.proxy().rowCount(); ++row)
            names << tab.proxy().index(row, ClassTableModel::Player).data().toString();
        return names;
    }

    // The row as currently shown, or -1 for a child the search hides. Sorting moves children, so
    // the row must be looked up again after each sort.
    int rowOf(ClassTab& tab, const QString& name) { return shownNames(tab).indexOf(name); }

    // The window as the teacher sees it on Friday 7 March 2025.
    std::unique_ptr<ClassProgressWindow> openWindow() {
        auto window = std::make_unique<ClassProgressWindow>(dir.path());
        window->setToday(dayNumber(7));
        return window;
    }

    // Deletes the folder with the fixture. The windows are locals of the test bodies, so they are
    // gone by then.
    QTemporaryDir dir;
};

// Folders are listed beside files because a file created and deleted again leaves its trace in the
// folder's own time. The root itself is not in the map.
QMap<QString, QDateTime> filesAndTimes(const QString& root) {
    QMap<QString, QDateTime> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, QFileInfo(path).lastModified());
    }
    return files;
}

}  // namespace

TEST_F(SmallClass, OpensFromTheMenusTeachersButtonOnceAndLeavesTheMenuUsable) {
    int made = 0;
    registerClassWindow([&](ClassFolderFreshen) {
        ++made;
        return std::make_unique<ClassProgressWindow>(dir.path());
    });
    Menuform menu;
    menu.onEnd = [] {};
    menu.show();
    ASSERT_TRUE(menu.teachers->isEnabled());
    lexova::testing::PassTeacherGate grownUp;
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(menu.teachers, Qt::LeftButton);
        ASSERT_NE(menu.classWindow(), nullptr);
        EXPECT_EQ(made, 1);
        EXPECT_TRUE(menu.classWindow()->isVisible());
        EXPECT_FALSE(menu.classWindow()->isModal());
        EXPECT_TRUE(menu.isVisible());
        EXPECT_TRUE(menu.Image1[0]->isEnabled());
    }
    EXPECT_EQ(menu.classWindow()->windowTitle(), QStringLiteral("Class Progress"));
    auto* window = static_cast<ClassProgressWindow*>(menu.classWindow());
    EXPECT_EQ(shownNames(window->tab(GameKind::Trekkan)).size(), 3);
    // Closed, it goes; the button opens a fresh one.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu.classWindow(), nullptr);
    QTest::mouseClick(menu.teachers, Qt::LeftButton);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(grownUp.passed, 2);  // once for each window
    registerClassWindow({});
}

TEST_F(SmallClass, OnAClassFolderEachReadingAsksForItAfreshAndSaysWhenItCouldNotBe) {
    int asked = 0;
    QString why = QStringLiteral("Offline: the class folder cannot be reached.");
    ClassProgressWindow window(dir.path(), [&] {
        ++asked;
        return why;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(window.copyNote().isHidden());
    EXPECT_TRUE(window.copyNote().text().startsWith(
        QStringLiteral("This is this computer's copy of the class folder")));
    EXPECT_TRUE(window.copyNote().text().contains(why));
    EXPECT_EQ(window.tab(GameKind::Trekkan).proxy().rowCount(), 3) << "the copy is still shown";
    why.clear();
    window.refreshButton().click();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(window.copyNote().isHidden());
}

TEST_F(SmallClass, SortingAndSearchingChangeTheRowsShown) {
    const auto opened = openWindow();
    ClassProgressWindow& window = *opened;
    ClassTab& tab = window.tab(GameKind::Trekkan);
    struct SortCase {
        ClassTableModel::Column column;
        Qt::SortOrder order;
        QStringList names;
    };
    const SortCase sorts[] = {
        {ClassTableModel::Player, Qt::AscendingOrder, {"Ann", "bob", "Cara"}},
        {ClassTableModel::Player, Qt::DescendingOrder, {"Cara", "bob", "Ann"}},
        {ClassTableModel::Games, Qt::AscendingOrder, {"Cara", "bob", "Ann"}},
        {ClassTableModel::Games, Qt::DescendingOrder, {"Ann", "bob", "Cara"}},
        {ClassTableModel::WordsMade, Qt::DescendingOrder, {"bob", "Ann", "Cara"}},
        // Errors only of the recorded games: Ann 1, bob 0, Cara none at all.
        {ClassTableModel::AverageErrors, Qt::DescendingOrder, {"Ann", "bob", "Cara"}},
        {ClassTableModel::Attention, Qt::DescendingOrder, {"Cara", "Ann", "bob"}},
        {ClassTableModel::LastPlayed, Qt::AscendingOrder, {"Cara", "bob", "Ann"}},
    };
    for (const SortCase& sort : sorts) {
        tab.table().sortByColumn(sort.column, sort.order);
        EXPECT_EQ(shownNames(tab), sort.names) << "column " << sort.column;
    }
    struct FilterCase {
        QString typed;
        QStringList names;  // in the Games ascending order of the last sort above
    };
    tab.table().sortByColumn(ClassTableModel::Games, Qt::AscendingOrder);
    const FilterCase filters[] = {
        {"an", {"Ann"}}, {"A", {"Cara", "Ann"}},       {"BOB", {"bob"}},
        {"x", {}},       {"", {"Cara", "bob", "Ann"}},
    };
    for (const FilterCase& filter : filters) {
        tab.search().setText(filter.typed);
        EXPECT_EQ(shownNames(tab), filter.names) << filter.typed.toStdString();
    }
    // Each game's own players.
    EXPECT_EQ(shownNames(window.tab(GameKind::Dabbit)), QStringList{"Dee"});
}

TEST_F(SmallClass, SelectingAChildFillsTheChildPanel) {
    const auto opened = openWindow();
    ClassProgressWindow& window = *opened;
    window.resize(1024, 768);
    window.show();
    ClassTab& tab = window.tab(GameKind::Trekkan);
    struct ChildCase {
        QString name;
        int games;
        bool chartShown;
    };
    // Each child's weeks: Ann's two games and bob's one fall in one school week.
    const ChildCase children[] = {{"Ann", 1, true}, {"bob", 1, true}, {"Cara", 0, false}};
    for (const ChildCase& child : children) {
        tab.table().selectRow(rowOf(tab, child.name));
        ChildPanel& panel = tab.child();
        EXPECT_EQ(panel.heading().text(), child.name);
        ASSERT_EQ(panel.skillChart()->series().size(), 3);
        // Words per game, a point a week.
        EXPECT_EQ(static_cast<QLineSeries*>(panel.skillChart()->series()[1])->count(), child.games);
        EXPECT_EQ(panel.attention().isVisible(), !child.chartShown);
        if (child.games == 0) {
            EXPECT_EQ(panel.facts().text(), QStringLiteral("No games played yet."));
            EXPECT_EQ(panel.attention().text(), QStringLiteral("Needs attention: no game yet"));
        }
    }
    tab.table().selectRow(rowOf(tab, "Ann"));
    EXPECT_EQ(tab.child().confusions().text(), QStringLiteral("sh chosen for ch: 1 time"));
    EXPECT_NE(tab.child().facts().text().indexOf(
                  QStringLiteral("0 won, 0 lost, 1 stopped, 1 older not won")),
              -1)
        << tab.child().facts().text().toStdString();

    tab.table().selectRow(rowOf(tab, "Ann"));
    QApplication::processEvents();
    WordGrid& grid = tab.child().grid();
    tab.child().tabs().setCurrentIndex(2);
    QApplication::processEvents();
    const QImage picture = grid.grab().toImage();
    const struct {
        std::string word;
        Frequency frequency;
    } cells[] = {{"that", Frequency::More},
                 {"chat", Frequency::Once},
                 {"shin", Frequency::Never},  // offered in the recorded game, not made
                 {"what", Frequency::NotOffered}};
    for (const auto& cell : cells) {
        const QRectF rect = grid.cellRect(cell.word);
        ASSERT_FALSE(rect.isEmpty()) << cell.word;
        EXPECT_EQ(picture.pixelColor(rect.topLeft().toPoint() + QPoint(3, 3)),
                  frequencyColour(cell.frequency))
            << cell.word;
    }
    EXPECT_NE(tab.child().facts().text().indexOf(QStringLiteral("3 words made in all")), -1)
        << tab.child().facts().text().toStdString();
}

TEST_F(SmallClass, TheClassAtAGlanceIsChildrenBySoundsNeediestFirst) {
    const auto opened = openWindow();
    SoundGridModel& grid = opened->tab(GameKind::Trekkan).soundGrid();
    // Cara has not played (a reason for attention); Ann's weakest sound is ch; bob's are all
    // right at the first try. Cells: right first time and how often the sound was asked.
    const QStringList header{"Child", "th", "ch", "sh", "wh"};
    const std::vector<QStringList> rows = {
        {"Cara", "", "", "", ""},
        {"Ann", "100% 1×", "0% 1×", "– 1×", "– 1×"},
        {"bob", "100% 1×", "100% 1×", "100% 1×", "100% 1×"},
    };
    for (int c = 0; c < grid.columnCount(); ++c)
        EXPECT_EQ(grid.headerData(c, Qt::Horizontal).toString(), header[c]);
    ASSERT_EQ(grid.rowCount(), int(rows.size()));
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            EXPECT_EQ(grid.index(r, c).data().toString(), rows[size_t(r)][c]) << r << "," << c;
    EXPECT_EQ(grid.index(1, 2).data(Qt::BackgroundRole).value<QColor>(),
              standingColour(figures::Standing::Weak));
    EXPECT_FALSE(grid.index(0, 1).data(Qt::BackgroundRole).isValid());
    // Choosing a row of the grid selects the child below.
    ClassTab& tab = opened->tab(GameKind::Trekkan);
    tab.soundView().selectRow(1);
    EXPECT_EQ(tab.child().heading().text(), QStringLiteral("Ann"));
    EXPECT_EQ(tab.classConfusions().text(), QStringLiteral("sh chosen for ch: 1 time"));
}

TEST_F(SmallClass, TheDatesChooseTheGamesOfEveryFigure) {
    const auto opened = openWindow();
    ClassProgressWindow& window = *opened;
    ClassTab& tab = window.tab(GameKind::Trekkan);
    const auto games = [&](const QString& name) {
        return tab.proxy().index(rowOf(tab, name), ClassTableModel::Games).data().toInt();
    };
    const figures::DateRange thisWeek = figures::thisWeek(dayNumber(7));
    const struct {
        ClassProgressWindow::Dates dates;
        int ann, bob;
    } cases[] = {{ClassProgressWindow::Dates::All, 2, 1},
                 {ClassProgressWindow::Dates::ThisWeek, 2, 1},
                 {ClassProgressWindow::Dates::Between, 0, 1}};
    for (const auto& c : cases) {
        window.showDates(c.dates);
        if (c.dates == ClassProgressWindow::Dates::Between) {
            // The boxes start from the span shown before, this week's, until the teacher sets
            // them.
            EXPECT_EQ(window.fromBox().date(), QDate(1899, 12, 30).addDays(thisWeek.firstDay));
            EXPECT_EQ(window.toBox().date(), QDate(1899, 12, 30).addDays(thisWeek.lastDay));
            window.fromBox().setDate(QDate(2025, 3, 4));
            window.toBox().setDate(QDate(2025, 3, 4));
        }
        EXPECT_EQ(games("Ann"), c.ann) << int(c.dates);
        EXPECT_EQ(games("bob"), c.bob) << int(c.dates);
    }
    // The CSV holds the games of the dates too.
    QTemporaryDir out;
    ASSERT_EQ(window.exportCsvTo(out.filePath(QStringLiteral("week.csv"))), QString());
    QFile csv(out.filePath(QStringLiteral("week.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().count('\n'), 2);  // the header and bob's game
    // A week later none of the week's games is in "this week"; who needs attention is judged on
    // every game all the same.
    window.setToday(dayNumber(14));
    window.showDates(ClassProgressWindow::Dates::ThisWeek);
    EXPECT_EQ(games("Ann"), 0);
    const int ann = tab.proxy().mapToSource(tab.proxy().index(rowOf(tab, "Ann"), 0)).row();
    EXPECT_EQ(tab.model().attention(ann), QStringList{});
}

// A class of 28 on a laptop's screen and on a full-HD one: fifteen children and more in the
// table, every column of the table and every sound of the grid in sight without scrolling
// sideways: on the laptop the grid's names give way to the sounds, where there is room they are
// whole.
TEST(ClassWindowLayout, ATableOfFifteenAndTheWholeGridOnALaptopScreen) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("pupils"));
    QDir(dir.path()).mkpath(QStringLiteral("trk/pupils"));
    for (GameKind kind : {GameKind::Trekkan, GameKind::Dabbit})
        ASSERT_TRUE(writePupils(dir.path(), schoolYear(kind, {28, 150, 7})));
    // A damaged progress file, whose note takes its room in the table.
    QFile damaged(dir.filePath(QStringLiteral("trk/pupils/trk6")));
    ASSERT_TRUE(damaged.open(QIODevice::Append));
    damaged.write(QByteArray(20, '\x01'));
    damaged.close();
    ClassProgressWindow window(dir.path());
    const struct {
        QSize screen;
        GameKind kind;
        bool wholeNames;
    } cases[] = {{{1366, 768}, GameKind::Trekkan, false},
                 {{1920, 1080}, GameKind::Trekkan, true},
                 {{1920, 1080}, GameKind::Dabbit, true}};
    for (const auto& c : cases) {
        // A window on such a screen, less the panel and the title bar.
        window.resize(c.screen - QSize(0, 60));
        window.show();
        ClassTab& tab = window.tab(c.kind);
        window.tabWidget().setCurrentWidget(&tab);
        tab.table().selectRow(0);
        QApplication::processEvents();
        const QTableView& table = tab.table();
        const int rowsShown = table.rowAt(table.viewport()->height() - 1);
        EXPECT_GE(rowsShown, 15) << c.screen.width();
        EXPECT_FALSE(table.horizontalScrollBar()->isVisible()) << c.screen.width();
        const QTableView& grid = tab.soundView();
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible()) << c.screen.width();
        int widest = 0;
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            widest = std::max(widest, grid.fontMetrics().horizontalAdvance(
                                          grid.model()->index(row, 0).data().toString()));
        EXPECT_EQ(grid.columnWidth(0) >= widest, c.wholeNames) << c.screen.width();
    }
}

TEST(NameSearch, IgnoresCaseAndAccentsAndSortsByTheLanguage) {
    const struct {
        const char* typed;
        const char* name;
        bool found;
    } cases[] = {{"zoe", "Zoë", true},     {"lukasz", "Łukasz", true}, {"ZOË", "zoe", true},
                 {"emile", "Émile", true}, {"bjorn", "Bjørn", true},   {"strasse", "Straße", true},
                 {"zoe", "Zora", false},   {"aa", "Ana", false}};
    for (const auto& c : cases)
        EXPECT_EQ(
            searchFold(QString::fromUtf8(c.name)).contains(searchFold(QString::fromUtf8(c.typed))),
            c.found)
            << c.typed << " in " << c.name;

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("trk/pupils"));
    ASSERT_TRUE(
        writeClass(dir.path(), GameKind::Trekkan,
                   {{"Zoë", {}}, {"Łukasz", {}}, {"adam", {}}, {"Émile", {}}, {"Ola", {}}}));
    ClassProgressWindow window(dir.path());
    ClassTab& tab = window.tab(GameKind::Trekkan);
    tab.table().sortByColumn(ClassTableModel::Player, Qt::AscendingOrder);
    QStringList names;
    for (int row = 0; row < tab.proxy().rowCount(); ++row)
        names << tab.proxy().index(row, 0).data().toString();
    EXPECT_EQ(names, (QStringList{"adam", "Émile", "Łukasz", "Ola", "Zoë"}));
    tab.search().setText(QStringLiteral("lukasz"));
    ASSERT_EQ(tab.proxy().rowCount(), 1);
    EXPECT_EQ(tab.proxy().index(0, 0).data().toString(), QStringLiteral("Łukasz"));
}

TEST_F(SmallClass, SavesTheClassAsAPdfOfTheTableTheClassAndAPagePerChild) {
    const auto opened = openWindow();
    ClassProgressWindow& window = *opened;
    QTemporaryDir out;
    const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
    const struct {
        GameKind kind;
        QString search;
        int pages;
    } cases[] = {
        {GameKind::Trekkan, "", 6}, {GameKind::Trekkan, "bob", 4}, {GameKind::Dabbit, "", 4}};
    for (const auto& c : cases) {
        ClassTab& tab = window.tab(c.kind);
        tab.search().setText(c.search);
        const QString path = out.filePath(QStringLiteral("class.pdf"));
        ASSERT_EQ(savePdf(path, c.kind, tab.model(), tab.proxy()), QString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        int pages = 0;
        auto objects = pageObject.globalMatch(QString::fromLatin1(pdf));
        while (objects.hasNext()) pages += objects.next().hasMatch() ? 1 : 0;
        EXPECT_EQ(pages, c.pages) << c.search.toStdString();
    }
    EXPECT_NE(savePdf(out.filePath(QStringLiteral("no-such-folder/class.pdf")), GameKind::Dabbit,
                      window.tab(GameKind::Dabbit).model(), window.tab(GameKind::Dabbit).proxy()),
              QString());
}

TEST_F(SmallClass, TheWindowWritesNothingIntoThePlayerFolder) {
    const QMap<QString, QDateTime> before = filesAndTimes(dir.path());
    ASSERT_FALSE(before.isEmpty());
    {
        const auto opened = openWindow();
        ClassProgressWindow& window = *opened;
        window.show();
        ClassTab& tab = window.tab(GameKind::Trekkan);
        tab.table().selectRow(0);
        window.refresh();
        QTemporaryDir out;
        EXPECT_EQ(
            savePdf(out.filePath(QStringLiteral("c.pdf")), tab.kind(), tab.model(), tab.proxy()),
            QString());
    }
    EXPECT_EQ(filesAndTimes(dir.path()), before);
}

TEST_F(SmallClass, RefreshShowsGamesAddedSinceTheWindowOpened) {
    const auto opened = openWindow();
    ClassProgressWindow& window = *opened;
    ClassTab& tab = window.tab(GameKind::Dabbit);
    tab.table().selectRow(0);
    ASSERT_TRUE(writeClass(
        dir.path(), GameKind::Dabbit,
        {{QStringLiteral("Dee"), {{{"feet"}, 0, 3, day(7)}}}, {QStringLiteral("Eli"), {}}}));
    EXPECT_EQ(shownNames(tab).size(), 1);
    window.refreshButton().click();
    EXPECT_EQ(shownNames(tab).size(), 2);
    // The selected child stays selected, now with both games.
    EXPECT_EQ(tab.child().heading().text(), QStringLiteral("Dee"));
    EXPECT_NE(tab.child().facts().text().indexOf(QStringLiteral("2 games")), -1)
        << tab.child().facts().text().toStdString();
}

TEST_F(SmallClass, ExportsEveryGameOfBothGamesAsTheyAreNow) {
    const auto opened = openWindow();
    ClassProgressWindow& window = *opened;
    // A game played after the window opened is exported too.
    ASSERT_TRUE(writeClass(dir.path(), GameKind::Dabbit,
                           {{QStringLiteral("Dee"), {{{"feet"}, 0, 3, day(7)}}}}));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("games.csv"));
    ASSERT_EQ(window.exportCsvTo(path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    EXPECT_EQ(csv, exportCsv(readClass(GameKind::Trekkan, dir.path()),
                             readClass(GameKind::Dabbit, dir.path())));
    EXPECT_TRUE(csv.contains("\"feet\"")) << csv.toStdString();
    EXPECT_NE(window.exportCsvTo(out.filePath(QStringLiteral("missing/games.csv"))), QString());
}

// Needs no class, so it runs without the fixture. A missing parent folder is reported, not
// created.
TEST(CsvFile, SavesWholeOrReportsWhyAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("games.csv"));
    EXPECT_EQ(saveCsvFile(path, "a,b\r\n"), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("a,b\r\n"));
    EXPECT_NE(saveCsvFile(dir.filePath(QStringLiteral("missing/games.csv")), "x"), QString());
    // A folder where the file should be is not replaced.
    QDir(dir.path()).mkpath(QStringLiteral("taken.csv"));
    EXPECT_NE(saveCsvFile(dir.filePath(QStringLiteral("taken.csv")), "x"), QString());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken.csv"))).isDir());
}
