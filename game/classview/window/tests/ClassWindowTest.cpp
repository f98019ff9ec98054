#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineSeries>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "ClassFixture.h"
#include "menu/GameRegistry.h"
#include "menu/Menuform.h"
#include "testing/PassTeacherGate.h"
#include "window/ClassPrinting.h"
#include "window/ClassProgressWindow.h"
#include "window/CsvFile.h"

using namespace lexova;
using namespace lexova::classview;
using namespace lexova::classview::testing;

namespace {

QDateTime day(int d, int hour = 10) { return QDateTime(QDate(2025, 3, d), QTime(hour, 0)); }

// Trekkan: Ann made "that" twice and "chat" once in two games, bob won one game, Cara never
// played. Dabbit: one player with one game.
class SmallClass : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("pupils"));
        QDir(dir.path()).mkpath(QStringLiteral("trk/pupils"));
        ASSERT_TRUE(writeClass(
            dir.path(), GameKind::Trekkan,
            {{QStringLiteral("Ann"), {{{"that", "chat"}, 1, 2, day(3)}, {{"that"}, 3, 2, day(5)}}},
             {QStringLiteral("bob"), {{{"thin", "what", "shed", "chip"}, 1, 1, day(4)}}},
             {QStringLiteral("Cara"), {}}}));
        ASSERT_TRUE(writeClass(dir.path(), GameKind::Dabbit,
                               {{QStringLiteral("Dee"), {{{"boot"}, 2, 3, day(6)}}}}));
    }

    QStringList shownNames(ClassTab& tab) {
        QStringList names;
        for (int row = 0; row < tab.proxy().rowCount(); ++row)
            names << tab.proxy().index(row, ClassTableModel::Player).data().toString();
        return names;
    }

    int rowOf(ClassTab& tab, const QString& name) { return shownNames(tab).indexOf(name); }

    QTemporaryDir dir;
};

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
    registerClassWindow([&] {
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

TEST_F(SmallClass, SortingAndSearchingChangeTheRowsShown) {
    ClassProgressWindow window(dir.path());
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
        {ClassTableModel::AverageErrors, Qt::DescendingOrder, {"Ann", "bob", "Cara"}},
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
    ClassProgressWindow window(dir.path());
    window.resize(1024, 768);
    window.show();
    ClassTab& tab = window.tab(GameKind::Trekkan);
    struct ChildCase {
        QString name;
        int games;
        bool chartShown;
    };
    const ChildCase children[] = {{"Ann", 2, true}, {"bob", 1, true}, {"Cara", 0, false}};
    for (const ChildCase& child : children) {
        tab.table().selectRow(rowOf(tab, child.name));
        ChildPanel& panel = tab.child();
        EXPECT_EQ(panel.heading().text(), child.name);
        ASSERT_EQ(panel.chart()->series().size(), 2);
        for (QAbstractSeries* series : panel.chart()->series())
            EXPECT_EQ(static_cast<QLineSeries*>(series)->count(), child.games);
        EXPECT_EQ(panel.chartView().isVisible(), child.chartShown);
        if (child.games == 0) {
            EXPECT_EQ(panel.facts().text(), QStringLiteral("No games played yet."));
        }
    }

    tab.table().selectRow(rowOf(tab, "Ann"));
    QApplication::processEvents();
    WordGrid& grid = tab.child().grid();
    const QImage picture = grid.grab().toImage();
    const struct {
        std::string word;
        Frequency frequency;
    } cells[] = {{"that", Frequency::More}, {"chat", Frequency::Once}, {"what", Frequency::Never}};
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

TEST_F(SmallClass, ThePerSoundChartCountsTheChildrenWhoMadeAWordWithEachSound) {
    ClassProgressWindow window(dir.path());
    QChart* chart = window.tab(GameKind::Trekkan).reachChart();
    ASSERT_EQ(chart->series().size(), 1);
    auto* bars = static_cast<QBarSeries*>(chart->series().front());
    ASSERT_EQ(bars->count(), 1);
    const QBarSet* set = bars->barSets().front();
    // th: Ann and bob; ch: Ann and bob; sh: bob; wh: bob.
    const qreal expected[] = {2, 2, 1, 1};
    ASSERT_EQ(set->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(set->at(i), expected[i]) << i;
}

TEST_F(SmallClass, SavesTheClassAsAPdfOfATablePageAndAPagePerChild) {
    ClassProgressWindow window(dir.path());
    QTemporaryDir out;
    const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
    const struct {
        GameKind kind;
        QString search;
        int pages;
    } cases[] = {
        {GameKind::Trekkan, "", 4}, {GameKind::Trekkan, "bob", 2}, {GameKind::Dabbit, "", 2}};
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
        ClassProgressWindow window(dir.path());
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
    ClassProgressWindow window(dir.path());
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
    EXPECT_EQ(static_cast<QLineSeries*>(tab.child().chart()->series().front())->count(), 2);
}

TEST_F(SmallClass, ExportsEveryGameOfBothGamesAsTheyAreNow) {
    ClassProgressWindow window(dir.path());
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
