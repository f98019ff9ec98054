#include <gtest/gtest.h>

#include <QSortFilterProxyModel>

#include "ClassFixture.h"
#include "ClassTableModel.h"
#include "runtime/OleCalendar.h"

using namespace lexova;
using namespace lexova::classview;

namespace {
using Row = std::array<const char*, ClassTableModel::ColumnCount - 1>;  // every column but Note

// The fixture's games are of early March 2026; the teacher looks on Friday the 6th.
const long long kFriday = figures::dayOf(plain::oleDate({2026, 3, 6, 12, 0, 0, 0}));

void show(ClassTableModel& model, const QString& root, GameKind kind) {
    model.setRoster(readClass(kind, root), {}, kFriday);
}

// The row count is asserted first because the loop indexes rows by the model's own count. A failed
// ASSERT leaves this helper but not the calling test, which goes on with its next line. The loop
// ends before Note, so a test has to check that column itself.
void expectRows(const ClassTableModel& model, const std::vector<Row>& rows) {
    ASSERT_EQ(model.rowCount(), int(rows.size()));
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < ClassTableModel::Note; ++c)
            EXPECT_EQ(model.data(model.index(r, c)).toString(),
                      QString::fromUtf8(rows[size_t(r)][size_t(c)]))
                << "row " << r << ", "
                << model.headerData(c, Qt::Horizontal).toString().toStdString();
}
}  // namespace

TEST(ClassTableModel, ShowsEachPlayersFiguresInNamesFileOrder) {
    const fixtures::ClassFolder folder;
    ASSERT_TRUE(folder.ok());
    ClassTableModel model;
    show(model, folder.root(), GameKind::Trekkan);
    // Player, Needs attention, Games, Last played, Words made, Right first time, Won, Lost,
    // Stopped, Not won, Errors per game, Usual skill. Trekkan's list has 90 words. The fixture
    // keeps no detail files: how a game that was not won ended, its choices and its errors are
    // not known, and so not shown.
    expectRows(model,
               {
                   {"Ann", "", "2", "01/03/2026", "5 · 5%", "", "1", "0", "0", "1", "", "1"},
                   {"Smith, \"Bo\"", "", "1", "03/03/2026", "0 · 0%", "", "0", "0", "0", "1", "",
                    "3"},
                   {"=SUM(A1)", "", "2", "04/03/2026", "2 · 2%", "", "0", "0", "0", "2", "", "2"},
                   {"Nobody", "no game yet", "0", "no games", "0 · 0%", "", "0", "0", "0", "0", "",
                    ""},
               });
    for (int r = 0; r < model.rowCount(); ++r)
        EXPECT_TRUE(model.data(model.index(r, ClassTableModel::Note)).toString().isEmpty());

    show(model, folder.root(), GameKind::Dabbit);
    // Dabbit's list has 112 words; Dan's third game was cut off.
    expectRows(model,
               {
                   {"Cara", "", "1", "05/03/2026", "4 · 3%", "", "1", "0", "0", "0", "", "4"},
                   {"Dan", "damaged files", "2", "06/03/2026", "3 · 2%", "", "0", "0", "0", "2", "",
                    "1"},
                   {"Kim", "no game yet; damaged files", "0", "no games", "0 · 0%", "", "0", "0",
                    "0", "0", "", ""},
               });
    const QModelIndex danNote = model.index(1, ClassTableModel::Note);
    EXPECT_TRUE(model.data(danNote).toString().contains("damaged"));
    EXPECT_EQ(model.data(danNote, Qt::ToolTipRole).toString(),
              QString::fromStdString(model.player(1).note));
    // A damaged child's row is marked on the name.
    EXPECT_TRUE(model.data(model.index(1, ClassTableModel::Player), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, ClassTableModel::Player), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(model.index(2, ClassTableModel::Note)).toString().isEmpty());
    EXPECT_FALSE(model.roster().note.empty());
    EXPECT_EQ(model.summary(1).totalWords, 3);
    EXPECT_EQ(model.player(0).name, "Cara");
}

TEST(ClassTableModel, LastPlayedIsTheStartOfTheLastGameRecorded) {
    const fixtures::ClassFolder folder;
    ASSERT_TRUE(folder.ok());
    ClassTableModel model;
    show(model, folder.root(), GameKind::Trekkan);
    // Ann's last recorded game started on the 1st, her first on the 2nd.
    EXPECT_EQ(plain::splitOleDate(*model.summary(0).firstPlayed).day, 2);
    EXPECT_EQ(plain::splitOleDate(*model.summary(0).lastPlayed).day, 1);
    EXPECT_FALSE(model.summary(3).lastPlayed.has_value());
}

TEST(ClassTableModel, SortsByTheKeyOfEachColumn) {
    const fixtures::ClassFolder folder;
    ASSERT_TRUE(folder.ok());
    ClassTableModel model;
    show(model, folder.root(), GameKind::Trekkan);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setSortRole(Qt::UserRole);
    const auto names = [&] {
        QStringList n;
        for (int r = 0; r < proxy.rowCount(); ++r) n << proxy.index(r, 0).data().toString();
        return n;
    };
    // Players in brackets tie on the column: their order among themselves is the proxy's.
    const struct {
        int column;
        Qt::SortOrder order;
        std::vector<QStringList> groups;
    } cases[] = {
        {ClassTableModel::Player,
         Qt::AscendingOrder,
         {{"=SUM(A1)"}, {"Ann"}, {"Nobody"}, {"Smith, \"Bo\""}}},
        {ClassTableModel::Games,
         Qt::DescendingOrder,
         {{"Ann", "=SUM(A1)"}, {"Smith, \"Bo\""}, {"Nobody"}}},
        // Dates as dates: the 1st before the 3rd before the 4th; no games first.
        {ClassTableModel::LastPlayed,
         Qt::AscendingOrder,
         {{"Nobody"}, {"Ann"}, {"Smith, \"Bo\""}, {"=SUM(A1)"}}},
        {ClassTableModel::WordsMade,
         Qt::DescendingOrder,
         {{"Ann"}, {"=SUM(A1)"}, {"Smith, \"Bo\"", "Nobody"}}},
        {ClassTableModel::NotWon,
         Qt::DescendingOrder,
         {{"=SUM(A1)"}, {"Smith, \"Bo\"", "Ann"}, {"Nobody"}}},
        {ClassTableModel::Attention,
         Qt::DescendingOrder,
         {{"Nobody"}, {"Ann", "=SUM(A1)", "Smith, \"Bo\""}}},
        {ClassTableModel::UsualSkill,
         Qt::DescendingOrder,
         {{"Smith, \"Bo\""}, {"=SUM(A1)"}, {"Ann"}, {"Nobody"}}},
    };
    for (const auto& c : cases) {
        proxy.sort(c.column, c.order);
        const QStringList sorted = names();
        qsizetype at = 0;
        for (QStringList group : c.groups) {
            QStringList got = sorted.mid(at, group.size());
            group.sort();
            got.sort();
            EXPECT_EQ(got, group)
                << model.headerData(c.column, Qt::Horizontal).toString().toStdString() << ": "
                << sorted.join(" | ").toStdString();
            at += group.size();
        }
        EXPECT_EQ(at, sorted.size());
    }
    // Names sort as text, which the window's proxy compares by the language's collation.
    EXPECT_EQ(model.data(model.index(0, ClassTableModel::Player), Qt::UserRole).toString(), "Ann");
}

TEST(ClassTableModel, HasTitlesATeacherReads) {
    ClassTableModel model;
    QStringList titles;
    for (int c = 0; c < model.columnCount(); ++c)
        titles << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"Player", "Needs attention", "Games", "Last played",
                                   "Words\nmade", "Right\nfirst time", "Won", "Lost", "Stopped",
                                   "Not won\n(older)", "Errors\nper game", "Usual\nskill",
                                   "Note"}));
    EXPECT_EQ(model.rowCount(), 0);
}
