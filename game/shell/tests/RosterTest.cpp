#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ShellTestSupport.h"
#include "roster/Roster.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {
QString entry(const char* name, const char* number) {
    return roster::makeEntry(QString::fromUtf8(name), QString::fromUtf8(number));
}

QByteArray namesFile(const std::vector<QString>& entries) {
    QByteArray bytes = QByteArray::number(static_cast<int>(entries.size())) + "\r\n";
    for (const QString& e : entries) bytes += e.toUtf8() + "\r\n";
    return bytes;
}

std::vector<QString> comboItems(const GameWindow& w) {
    std::vector<QString> items;
    for (int i = 0; i < w.Combo1->count(); ++i) items.push_back(w.Combo1->itemText(i));
    return items;
}

struct Window {
    explicit Window(GameConfig config = GameConfig::dabbit()) : game(std::move(config), &stage) {
        game.load();
        QApplication::setActiveWindow(&game);
    }
    lexova::testing::RecordingStage* stage = nullptr;
    TestGame game;
};

void typeName(GameWindow& w, const QString& name) {
    w.Combo2->lineEdit()->setText(name);
    QTest::keyClick(w.Combo2->lineEdit(), Qt::Key_Return);
}
}  // namespace

TEST(RosterEntries, SplitIntoNameAndNumber) {
    const QString longName = QString(40, u'x');
    const struct {
        QString entry;
        QString name;
        QString number;
        bool hasFile;
    } cases[] = {
        {entry("Ann", "1"), "Ann", "1", true},
        {entry("Mary, \"Queen\"", "12345678"), "Mary, \"Queen\"", "12345678", true},
        {roster::makeEntry(longName, "7"), QString(32, u'x'), "7", true},
        {QStringLiteral("Player ?"), "Player ?", "Player ?", false},
        {roster::placeholderEntry(), "?", "1", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roster::namePart(c.entry), c.name);
        EXPECT_EQ(roster::numberPart(c.entry), c.number);
        EXPECT_EQ(roster::isPlayerNumber(roster::numberPart(c.entry)), c.hasFile);
    }
}

TEST(NamesFile, CountLineEdgeCases) {
    const QString a = entry("Ann", "1");
    const QString b = entry("Bob", "2");
    const struct {
        std::vector<QString> lines;
        std::vector<QString> entries;
    } cases[] = {
        {{"2", a, b}, {a, b}},
        {{"5", a, b}, {a, b}},  // promises more than it holds
        {{"1", a, b}, {a, b}},  // a short count keeps the entries behind it
        {{"1", a, b, "", ""}, {a, b}},
        {{"-3", a, b}, {}},
        {{"two", a, b}, {}},
        {{"", a}, {}},
        {{}, {}},
        {{"2.9", a, b}, {a, b}},
        {{"0", a}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(roster::parseNamesFile(c.lines), c.entries);
}

TEST(RosterWindow, FirstStartWritesPlayerQuestionMarkNumberOne) {
    ProgramDirFixture p;
    for (GameConfig config : {GameConfig::trekkan(), GameConfig::dabbit()}) {
        Window w(config);
        EXPECT_EQ(comboItems(w.game), std::vector<QString>{roster::placeholderEntry()});
        EXPECT_EQ(w.game.lastid, 1);
        EXPECT_EQ(w.game.plabel->text(), roster::placeholderEntry());
        EXPECT_EQ(fileBytes(w.game.namesfile), readHexFixture("names_first_start.hex"));
    }
    EXPECT_TRUE(QFile::exists(p.path("/trk/pupils/trknames.txt")));
    EXPECT_TRUE(QFile::exists(p.path("/pupils/names.txt")));
}

TEST(RosterWindow, AddGivesOneMoreThanTheHighestNumber) {
    ProgramDirFixture p;
    writeBytes(p.path("/pupils/names.txt"),
               namesFile({entry("Ann", "1"), entry("Bob", "2"), entry("Cy", "5")}));
    Window w;
    EXPECT_EQ(w.game.lastid, 5);
    QTest::mouseClick(w.game.Command1, Qt::LeftButton);
    EXPECT_EQ(w.game.editmode, 1);
    EXPECT_TRUE(w.game.Combo2->isVisible());
    EXPECT_TRUE(w.game.Combo2->currentText().isEmpty());
    typeName(w.game, QStringLiteral("  Dot  "));
    EXPECT_EQ(fileBytes(w.game.namesfile), readHexFixture("names_after_add.hex"));
    EXPECT_EQ(w.game.Combo1->currentIndex(), 3);
    EXPECT_EQ(w.game.plabel->text(), entry("Dot", "6"));
    EXPECT_EQ(w.game.editmode, 0);
    EXPECT_FALSE(w.game.Combo2->isVisible());
    EXPECT_EQ(w.game.lastid, 6);
}

TEST(RosterWindow, EditsThatChangeNothing) {
    ProgramDirFixture p;
    const QByteArray before = namesFile({entry("Ann", "1"), entry("Bob", "2")});
    writeBytes(p.path("/pupils/names.txt"), before);
    Window w;
    const std::vector<QString> items = comboItems(w.game);
    // Enter on an empty or blank name, for Add and for Alter.
    for (QPushButton* button : {w.game.Command1, w.game.Command3}) {
        for (const char* name : {"", "   "}) {
            QTest::mouseClick(button, Qt::LeftButton);
            typeName(w.game, QString::fromUtf8(name));
            EXPECT_EQ(w.game.editmode, 0);
            EXPECT_FALSE(w.game.Combo2->isVisible());
        }
    }
    // Escape leaves the edit open; moving the focus elsewhere cancels it.
    QTest::mouseClick(w.game.Command1, Qt::LeftButton);
    w.game.Combo2->lineEdit()->setText(QStringLiteral("Eve"));
    QTest::keyClick(w.game.Combo2->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(w.game.editmode, 1);
    EXPECT_TRUE(w.game.Combo2->isVisible());
    w.game.Combo1->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(w.game.editmode, 0);
    EXPECT_FALSE(w.game.Combo2->isVisible());
    // The other roster buttons are ignored while an edit is open.
    QTest::mouseClick(w.game.Command1, Qt::LeftButton);
    w.game.Command3_Click();
    EXPECT_EQ(w.game.editmode, 1);
    {
        ModalAnswers answers;
        w.game.Command2_Click();
        EXPECT_TRUE(answers.seen.empty());
    }
    // Answering No to the delete question, or pressing Enter on it.
    w.game.Combo2_LostFocus();
    for (Answer a : {Answer::No, Answer::Enter}) {
        ModalAnswers answers({a});
        QTest::mouseClick(w.game.Command2, Qt::LeftButton);
        ASSERT_EQ(answers.seen.size(), 1u);
        EXPECT_EQ(answers.seen[0].title, QStringLiteral("Message from Quillon"));
        EXPECT_EQ(answers.seen[0].text,
                  QStringLiteral("Are you sure you want to delete this player's name and "
                                 "progress report?"));
        EXPECT_TRUE(answers.seen[0].critical);
        EXPECT_TRUE(answers.seen[0].yesNo);
        EXPECT_TRUE(answers.seen[0].defaultIsNo);
    }
    EXPECT_EQ(comboItems(w.game), items);
    EXPECT_EQ(fileBytes(w.game.namesfile), before);
}

TEST(RosterWindow, AlterKeepsTheNumberAndTheHistory) {
    ProgramDirFixture p;
    writeBytes(p.path("/pupils/names.txt"), namesFile({entry("Ann", "1"), entry("Bob", "2")}));
    writeBytes(p.path("/pupils/2"), QByteArray(120, '\0'));
    Window w;
    w.game.Combo1->setCurrentIndex(1);
    QTest::mouseClick(w.game.Command3, Qt::LeftButton);
    EXPECT_EQ(w.game.Combo2->currentText(), QStringLiteral("Bob"));
    EXPECT_EQ(w.game.alterid, QStringLiteral("2"));
    typeName(w.game, QStringLiteral("Robert, \"Bobby\" Smith"));
    EXPECT_EQ(fileBytes(w.game.namesfile),
              namesFile({entry("Ann", "1"), entry("Robert, \"Bobby\" Smith", "2")}));
    EXPECT_EQ(w.game.plabel->text(), entry("Robert, \"Bobby\" Smith", "2"));
    w.game.getplname();
    EXPECT_EQ(w.game.playername, QStringLiteral("Robert, \"Bobby\" Smith"));
    EXPECT_EQ(w.game.playerid, QStringLiteral("2"));
    EXPECT_TRUE(QFile::exists(p.path("/pupils/2")));
}

TEST(RosterWindow, DeleteCases) {
    const struct {
        std::vector<QString> roster;
        int selected;
        std::vector<QString> after;
        double lastid;
    } cases[] = {
        {{entry("Ann", "1")}, 0, {roster::placeholderEntry()}, 1},
        {{entry("Ann", "1"), entry("Bob", "2"), entry("Cy", "3")},
         2,
         {entry("Ann", "1"), entry("Bob", "2")},
         2},
        {{entry("Ann", "4"), entry("Bob", "2")}, 0, {entry("Bob", "2")}, 2},
    };
    for (const auto& c : cases) {
        ProgramDirFixture p;
        writeBytes(p.path("/trk/pupils/trknames.txt"), namesFile(c.roster));
        const QString id = roster::numberPart(c.roster[static_cast<size_t>(c.selected)]);
        writeBytes(p.path("/trk/pupils/trk") + id, QByteArray(92, '\0'));
        writeBytes(p.path("/trk/pupils/trk") + id + "0", QByteArray(92, '\0'));
        Window w(GameConfig::trekkan());
        w.game.Combo1->setCurrentIndex(c.selected);
        ModalAnswers answers({Answer::Yes});
        QTest::mouseClick(w.game.Command2, Qt::LeftButton);
        EXPECT_EQ(comboItems(w.game), c.after);
        EXPECT_EQ(w.game.Combo1->currentIndex(), 0);
        EXPECT_EQ(w.game.plabel->text(), c.after.front());
        EXPECT_EQ(w.game.lastid, c.lastid);
        EXPECT_EQ(fileBytes(w.game.namesfile), namesFile(c.after));
        EXPECT_FALSE(QFile::exists(p.path("/trk/pupils/trk") + id));
        EXPECT_TRUE(QFile::exists(p.path("/trk/pupils/trk") + id + "0"));
        EXPECT_EQ(w.game.editmode, 0);
    }
}

TEST(RosterWindow, ReadsWhatADamagedNamesFileHolds) {
    const struct {
        QByteArray file;
        std::vector<QString> items;
        double lastid;
    } cases[] = {
        {"4\r\n" + entry("Ann", "3").toUtf8() + "\r\n", {entry("Ann", "3")}, 3},
        {"-2\r\n" + entry("Ann", "3").toUtf8() + "\r\n", {QStringLiteral("Player ?")}, 0},
        {"lots\r\n" + entry("Ann", "3").toUtf8() + "\r\n", {QStringLiteral("Player ?")}, 0},
        {"1\r\n" + entry("Zo\u00eb", "9").toLatin1() + "\r\n", {entry("Zo\u00eb", "9")}, 9},
        {"1\n" + entry("Zo\u00eb", "9").toUtf8() + "\n", {entry("Zo\u00eb", "9")}, 9},
    };
    for (const auto& c : cases) {
        ProgramDirFixture p;
        writeBytes(p.path("/pupils/names.txt"), c.file);
        Window w;
        EXPECT_EQ(comboItems(w.game), c.items);
        EXPECT_EQ(w.game.lastid, c.lastid);
    }
}
