/*
 * Checks the player list from its text format up to the buttons of a real game window. The first
 * tests call the parsing functions directly; the others put a names file and progress files into a
 * temporary program folder, open a window on them, work the buttons and the edit field, and
 * compare the list, the label and the exact bytes on disk. The fixture has to exist before the
 * window, because the window reads the folder while it loads. Where a message box is expected, its
 * answers are set up before the action that opens it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "ShellTestSupport.h"
#include "roster/Roster.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {
QString entry(const char* name, const char* number) {
    return roster::makeEntry(QString::fromUtf8(name), QString::fromUtf8(number));
}

// Builds the file as the game writes it: a line with the number of entries, then one entry to a
// line, each ended by CR LF. Tests use it both to prepare a file and as the expected bytes
// afterwards.
QByteArray namesFile(const std::vector<QString>& entries) {
    QByteArray bytes = QByteArray::number(static_cast<int>(entries.size())) + "\r\n";
    for (const QString& e : entries) bytes += e.toUtf8() + "\r\n";
    return bytes;
}

std::vector<QString> comboItems(const GameWindow& w) {
    std::vector<QString> items;
    for (int i = 0; i < w.players().Combo1()->count(); ++i)
        items.push_back(w.players().Combo1()->itemText(i));
    return items;
}

struct Window {
    explicit Window(GameConfig config = GameConfig::dabbit()) : game(std::move(config), &stage) {
        game.load();
        // Qt gives keyboard focus to widgets of the active window, and the edit field depends on
        // gaining and losing focus, so the window is made active here.
        QApplication::setActiveWindow(&game);
    }
    // This has to stay above game. Members are initialised in the order they are declared, so with
    // the two swapped the nullptr would overwrite whatever the constructor of game had stored
    // through the pointer.
    lexova::testing::RecordingStage* stage = nullptr;
    TestGame game;
};

// Replaces the whole text at once, as a paste would, and commits it with Return. An edit must have
// been opened first, with Command1 for a new player or Command3 for the current one.
void typeName(GameWindow& w, const QString& name) {
    w.players().Combo2()->lineEdit()->setText(name);
    QTest::keyClick(w.players().Combo2()->lineEdit(), Qt::Key_Return);
}
}  // namespace

TEST(RosterEntries, SplitIntoNameAndNumber) {
    // Forty characters go in and the name part gives back 32. A bare "Player ?" has no separate
    // number, so both parts return the whole text, and isPlayerNumber is what tells that no
    // progress file belongs to it.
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

TEST(RosterEntries, CleanNamesHaveNoControlCharacters) {
    // Each control character turns into one space, and then the ends are trimmed. Spaces inside
    // are not merged: the NUL between a and b leaves one space, and the four control characters
    // before c leave four.
    const struct {
        QString typed;
        QString name;
    } cases[] = {
        {"Cy Smith\r\n", "Cy Smith"},
        {"\tAnn\tLee", "Ann Lee"},
        {QStringLiteral("a") + QChar(u'\0') +
             QStringLiteral("b\x1f\x7f\u0085\u009f"
                            "c"),
         "a b    c"},
        {"\r\n \v", ""},
        {QStringLiteral("Zo\u00eb \U0001F600"), QStringLiteral("Zo\u00eb \U0001F600")},
    };
    for (const auto& c : cases) EXPECT_EQ(roster::cleanName(c.typed), c.name);
}

TEST(NamesFile, CountLineEdgeCases) {
    const QString a = entry("Ann", "1");
    const QString b = entry("Bob", "2");
    // The first line is dropped when it is no entry, whatever it says: "two", "x", "2.9" and an
    // empty line all go. It is kept when it has the form of an entry, even one that starts with a
    // digit such as "3 Musketeers". Blank lines at the end do not become players.
    const struct {
        std::vector<QString> lines;
        std::vector<QString> entries;
    } cases[] = {
        {{"2", a, b}, {a, b}},
        {{"5", a, b}, {a, b}},  // promises more than it holds
        {{"1", a, b}, {a, b}},  // a short count keeps the entries behind it
        {{"1", a, b, "", ""}, {a, b}},
        // The count is only a hint: every entry line is read whatever it says.
        {{"-3", a, b}, {a, b}},
        {{"two", a, b}, {a, b}},
        {{"", a}, {a}},
        {{}, {}},
        {{"2.9", a, b}, {a, b}},
        {{"0", a}, {a}},
        {{"0"}, {}},
        {{"x", a, "", ""}, {a}},
        {{a, b}, {a, b}},  // the count line is lost: the first line is an entry
        {{entry("3 Musketeers", "4"), b}, {entry("3 Musketeers", "4"), b}},
    };
    for (const auto& c : cases) EXPECT_EQ(roster::parseNamesFile(c.lines), c.entries);
}

TEST(RosterWindow, FirstStartWritesPlayerQuestionMarkNumberOne) {
    ProgramDirFixture p;
    // Both configurations can share one program folder because their names files lie in different
    // places, so the second window still meets a first start.
    for (GameConfig config : {GameConfig::trekkan(), GameConfig::dabbit()}) {
        Window w(config);
        EXPECT_EQ(comboItems(w.game), std::vector<QString>{roster::placeholderEntry()});
        EXPECT_EQ(w.game.roster().lastid(), 1);
        EXPECT_EQ(w.game.playBar().plabel()->text(), roster::placeholderEntry());
        // The file must be on disk as soon as the window is loaded, before a button is pressed,
        // and both games write the same bytes.
        EXPECT_EQ(fileBytes(w.game.roster().namesfile()), readHexFixture("names_first_start.hex"));
    }
    EXPECT_TRUE(QFile::exists(p.path("/trk/pupils/trknames.txt")));
    EXPECT_TRUE(QFile::exists(p.path("/pupils/names.txt")));
}

TEST(RosterWindow, AddGivesOneMoreThanTheHighestNumber) {
    ProgramDirFixture p;
    // The gap between 2 and 5 is deliberate. Three entries might suggest 4, and the first unused
    // number is 3, but the new player must get 5 + 1 = 6.
    writeBytes(p.path("/pupils/names.txt"),
               namesFile({entry("Ann", "1"), entry("Bob", "2"), entry("Cy", "5")}));
    Window w;
    EXPECT_EQ(w.game.roster().lastid(), 5);
    QTest::mouseClick(w.game.players().Command1(), Qt::LeftButton);
    EXPECT_EQ(w.game.players().editmode(), 1);
    EXPECT_TRUE(w.game.players().Combo2()->isVisible());
    EXPECT_TRUE(w.game.players().Combo2()->currentText().isEmpty());
    // The spaces on both sides are removed before the entry is built, so the file and the label
    // show plain "Dot".
    typeName(w.game, QStringLiteral("  Dot  "));
    EXPECT_EQ(fileBytes(w.game.roster().namesfile()), readHexFixture("names_after_add.hex"));
    // The new entry goes to the end, index 3 after three players, and becomes the selected one.
    EXPECT_EQ(w.game.players().Combo1()->currentIndex(), 3);
    EXPECT_EQ(w.game.playBar().plabel()->text(), entry("Dot", "6"));
    EXPECT_EQ(w.game.players().editmode(), 0);
    EXPECT_FALSE(w.game.players().Combo2()->isVisible());
    EXPECT_EQ(w.game.roster().lastid(), 6);
}

TEST(RosterWindow, EditsThatChangeNothing) {
    ProgramDirFixture p;
    const QByteArray before = namesFile({entry("Ann", "1"), entry("Bob", "2")});
    writeBytes(p.path("/pupils/names.txt"), before);
    Window w;
    // The list and the file bytes are recorded once and compared only at the end, so every step in
    // between has to leave both alone.
    const std::vector<QString> items = comboItems(w.game);
    // Enter on an empty or blank name, for Add and for Alter.
    for (QPushButton* button : {w.game.players().Command1(), w.game.players().Command3()}) {
        for (const char* name : {"", "   "}) {
            QTest::mouseClick(button, Qt::LeftButton);
            typeName(w.game, QString::fromUtf8(name));
            EXPECT_EQ(w.game.players().editmode(), 0);
            EXPECT_FALSE(w.game.players().Combo2()->isVisible());
        }
    }
    // Escape leaves the edit open; moving the focus elsewhere cancels it.
    QTest::mouseClick(w.game.players().Command1(), Qt::LeftButton);
    w.game.players().Combo2()->lineEdit()->setText(QStringLiteral("Eve"));
    QTest::keyClick(w.game.players().Combo2()->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(w.game.players().editmode(), 1);
    EXPECT_TRUE(w.game.players().Combo2()->isVisible());
    // Giving Combo1 the focus takes it from Combo2, and that loss ends the edit. The text "Eve" is
    // thrown away, not saved.
    w.game.players().Combo1()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(w.game.players().editmode(), 0);
    EXPECT_FALSE(w.game.players().Combo2()->isVisible());
    // The other roster buttons are ignored while an edit is open.
    QTest::mouseClick(w.game.players().Command1(), Qt::LeftButton);
    // The handlers are called directly, so no mouse press can move the focus and end the open edit
    // first. The mode is still the 1 that Add set, so Alter has not taken over.
    w.game.players().Command3_Click();
    EXPECT_EQ(w.game.players().editmode(), 1);
    {
        // No answers are queued here, and an empty seen list proves that Delete did not even ask
        // its question.
        ModalAnswers answers;
        w.game.players().Command2_Click();
        EXPECT_TRUE(answers.seen.empty());
    }
    // Answering No to the delete question, or pressing Enter on it.
    w.game.players().Combo2_LostFocus();
    // Enter presses the default button. That is No, so a hasty key press keeps the player.
    for (Answer a : {Answer::No, Answer::Enter}) {
        ModalAnswers answers({a});
        QTest::mouseClick(w.game.players().Command2(), Qt::LeftButton);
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
    EXPECT_EQ(fileBytes(w.game.roster().namesfile()), before);
}

TEST(RosterWindow, AlterKeepsTheNumberAndTheHistory) {
    ProgramDirFixture p;
    writeBytes(p.path("/pupils/names.txt"), namesFile({entry("Ann", "1"), entry("Bob", "2")}));
    // The progress file is named after the number alone. Keeping the 2 is therefore enough to keep
    // the history with the player, and no file has to be moved.
    writeBytes(p.path("/pupils/2"), QByteArray(120, '\0'));
    Window w;
    w.game.players().Combo1()->setCurrentIndex(1);
    QTest::mouseClick(w.game.players().Command3(), Qt::LeftButton);
    EXPECT_EQ(w.game.players().Combo2()->currentText(), QStringLiteral("Bob"));
    // alterid holds the number while the name is being edited, since the edit field shows only the
    // name part.
    EXPECT_EQ(w.game.players().alterid(), QStringLiteral("2"));
    // The comma and the quotes check that the name is stored as typed, with no quoting or
    // splitting, and comes back whole from getplname below.
    typeName(w.game, QStringLiteral("Robert, \"Bobby\" Smith"));
    EXPECT_EQ(fileBytes(w.game.roster().namesfile()),
              namesFile({entry("Ann", "1"), entry("Robert, \"Bobby\" Smith", "2")}));
    EXPECT_EQ(w.game.playBar().plabel()->text(), entry("Robert, \"Bobby\" Smith", "2"));
    w.game.progress().getplname(w.game.roster().selectedEntry());
    EXPECT_EQ(w.game.progress().playername(), QStringLiteral("Robert, \"Bobby\" Smith"));
    EXPECT_EQ(w.game.progress().playerid(), QStringLiteral("2"));
    EXPECT_TRUE(QFile::exists(p.path("/pupils/2")));
}

TEST(RosterWindow, DeleteCases) {
    // Deleting the only player puts the placeholder in the list, so it is never empty. Deleting
    // the highest number lowers lastid: without Cy 3 it is 2, and without Ann 4 it is Bob's 2,
    // although Ann stood first.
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
        // A second file with a 0 added to the number, such as trk30 beside trk3, shows that
        // deletion goes by the exact name and not by a prefix. In the first case trk10 remains as
        // well, and the placeholder still gets number 1.
        writeBytes(p.path("/trk/pupils/trk") + id + "0", QByteArray(92, '\0'));
        Window w(GameConfig::trekkan());
        w.game.players().Combo1()->setCurrentIndex(c.selected);
        // The question is answered while the click is being handled, so the Yes has to be waiting
        // beforehand.
        ModalAnswers answers({Answer::Yes});
        QTest::mouseClick(w.game.players().Command2(), Qt::LeftButton);
        EXPECT_EQ(comboItems(w.game), c.after);
        // After a deletion the first entry is selected, whichever one was removed; in the second
        // case the selection moves from index 2 to 0.
        EXPECT_EQ(w.game.players().Combo1()->currentIndex(), 0);
        EXPECT_EQ(w.game.playBar().plabel()->text(), c.after.front());
        EXPECT_EQ(w.game.roster().lastid(), c.lastid);
        EXPECT_EQ(fileBytes(w.game.roster().namesfile()), namesFile(c.after));
        EXPECT_FALSE(QFile::exists(p.path("/trk/pupils/trk") + id));
        EXPECT_TRUE(QFile::exists(p.path("/trk/pupils/trk") + id + "0"));
        EXPECT_EQ(w.game.players().editmode(), 0);
    }
}

TEST(RosterWindow, ReadsWhatADamagedNamesFileHolds) {
    // A wrong count does not hide Ann. A file that exists but lists nobody shows "Player ?" with
    // lastid 0, unlike a missing file, for which a numbered placeholder is written. The last two
    // cases read the same name from a single Windows-1252 byte and from UTF-8 with bare LF line
    // ends.
    const struct {
        QByteArray file;
        std::vector<QString> items;
        double lastid;
    } cases[] = {
        {"4\r\n" + entry("Ann", "3").toUtf8() + "\r\n", {entry("Ann", "3")}, 3},
        {"-2\r\n" + entry("Ann", "3").toUtf8() + "\r\n", {entry("Ann", "3")}, 3},
        {"lots\r\n" + entry("Ann", "3").toUtf8() + "\r\n", {entry("Ann", "3")}, 3},
        {"0\r\n", {QStringLiteral("Player ?")}, 0},
        {"1\r\n" + entry("Zo\u00eb", "9").toLatin1() + "\r\n", {entry("Zo\u00eb", "9")}, 9},
        {"1\n" + entry("Zo\u00eb", "9").toUtf8() + "\n", {entry("Zo\u00eb", "9")}, 9},
    };
    for (const auto& c : cases) {
        ProgramDirFixture p;
        writeBytes(p.path("/pupils/names.txt"), c.file);
        Window w;
        EXPECT_EQ(comboItems(w.game), c.items);
        EXPECT_EQ(w.game.roster().lastid(), c.lastid);
    }
}

TEST(RosterWindow, NamesAsTypedOrPastedAgainstTheFileBytes) {
    // With 31 letters in front, the next character is the 32nd and last that the name part keeps.
    // The emoji takes two UTF-16 units and the accented e is two code points, so a cut after 32
    // units would split either of them.
    const QString x31(31, u'x');
    const QString emoji = QStringLiteral("\U0001F600");
    const QString accented = QStringLiteral("e\u0301");
    // The full cleaned name goes into the file and the list; only playername is shortened. In the
    // control character case the two before the bracket become two spaces, and the two at the end
    // are trimmed away.
    const struct {
        const char* what;
        QString typed;
        QString stored;      // empty when the name is refused
        QString playername;  // the name part that the report heading shows
    } cases[] = {
        {"a spreadsheet cell with its line break", "Cy Smith\r\n", "Cy Smith", "Cy Smith"},
        {"a line break inside", "Cy\nSmith", "Cy Smith", "Cy Smith"},
        {"tabs", "\tAnn\tLee\t", "Ann Lee", "Ann Lee"},
        {"other control characters", QStringLiteral("Bo\x01\x1b[1m\x7f\u0085"), "Bo  [1m",
         "Bo  [1m"},
        {"only control characters", " \r\n\t\v ", "", ""},
        {"bold markup", "<b>Bo</b>", "<b>Bo</b>", "<b>Bo</b>"},
        {"an image tag", "<img src=\"/dev/zero\">", "<img src=\"/dev/zero\">",
         "<img src=\"/dev/zero\">"},
        {"an emoji at the cut", x31 + emoji + "yz", x31 + emoji + "yz", x31 + emoji},
        {"an accent at the cut", x31 + accented + "z", x31 + accented + "z", x31 + accented},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramDirFixture p;
        const QByteArray before = namesFile({entry("Ann", "1")});
        writeBytes(p.path("/pupils/names.txt"), before);
        Window w;
        QTest::mouseClick(w.game.players().Command1(), Qt::LeftButton);
        typeName(w.game, c.typed);
        EXPECT_FALSE(w.game.players().Combo2()->isVisible());
        // A name with nothing left after cleaning closes the edit without adding anyone, so there
        // is no new entry for the later checks.
        if (c.stored.isEmpty()) {
            EXPECT_EQ(fileBytes(w.game.roster().namesfile()), before);
            EXPECT_EQ(comboItems(w.game), std::vector<QString>{entry("Ann", "1")});
            continue;
        }
        const QString added = roster::makeEntry(c.stored, QStringLiteral("2"));
        // The 72 spaces between name and number are written out here instead of being taken from
        // makeEntry, so a change to the entry layout fails this test even if reading and writing
        // still agree with each other.
        EXPECT_EQ(fileBytes(w.game.roster().namesfile()), "2\r\n" + entry("Ann", "1").toUtf8() +
                                                              "\r\n" + c.stored.toUtf8() +
                                                              QByteArray(72, ' ') + "2\r\n");
        EXPECT_EQ(comboItems(w.game), (std::vector<QString>{entry("Ann", "1"), added}));
        w.game.progress().getplname(w.game.roster().selectedEntry());
        EXPECT_EQ(w.game.progress().playername(), c.playername);
        EXPECT_EQ(w.game.progress().playerid(), QStringLiteral("2"));
        // Half of a surrogate pair has no UTF-8 form and would come back as a replacement
        // character, so an unequal round trip reveals a cut through the emoji.
        EXPECT_EQ(QString::fromUtf8(w.game.progress().playername().toUtf8()),
                  w.game.progress().playername())
            << "no character is cut in two";
    }
}

namespace {
// Puts the little-endian byte order mark before the text and copies its code units as they lie in
// memory, which matches the mark on a little-endian machine. The size counts 16-bit units, hence
// the factor of two.
QByteArray utf16WithMark(const QString& text) {
    return QByteArray("\xff\xfe") +
           QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}
}  // namespace

TEST(RosterWindow, DamagedNamesFilesLoseNoPlayerAndGiveNoHistoryAway) {
    const QString ann = entry("Ann", "1");
    const QString bob = entry("Bob", "3");
    // Just the entry lines, without a count, so that each case can put its own first line in front
    // or none.
    const QByteArray good = ann.toUtf8() + "\r\n" + bob.toUtf8() + "\r\n";
    enum class Kind { File, Folder, NoPermission };
    const struct {
        const char* damage;
        QByteArray bytes;
        Kind kind;
        std::vector<QString> listed;  // readable files: every good entry
        // True when the file cannot be read or holds bytes that are not text. Entries that can be
        // made out are still listed, as in the Windows-1252 case, but the file must not be
        // rewritten, because that would replace bytes the game did not understand.
        bool readOnly;
    } cases[] = {
        {"a count that is not a number", "lots\r\n" + good, Kind::File, {ann, bob}, false},
        {"no count line", good, Kind::File, {ann, bob}, false},
        {"a count too small", "1\r\n" + good, Kind::File, {ann, bob}, false},
        {"a count too big", "9\r\n" + good, Kind::File, {ann, bob}, false},
        {"an empty file", "", Kind::File, {QStringLiteral("Player ?")}, false},
        {"UTF-16 text",
         utf16WithMark(QStringLiteral("2\r\n") + QString::fromUtf8(good)),
         Kind::File,
         {QStringLiteral("Player ?")},
         true},
        {"bytes Windows-1252 does not define",
         "3\r\n" + good + "\x9d\x81\xff\r\n",
         Kind::File,
         {ann, bob, QStringLiteral("\u009d\u0081\u00ff")},
         true},
        {"no permission to read",
         "2\r\n" + good,
         Kind::NoPermission,
         {QStringLiteral("Player ?")},
         true},
        {"a folder in its place", "", Kind::Folder, {QStringLiteral("Player ?")}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        ProgramDirFixture p;
        const QString names = p.path("/pupils/names.txt");
        // Players 1 and 3 have games, and so has a player 4 whose line was lost.
        for (const char* number : {"1", "3", "4"})
            writeBytes(p.path("/pupils/") + number, QByteArray(120, '\0'));
        if (c.kind == Kind::Folder) {
            ASSERT_TRUE(QDir().mkpath(names));
        } else {
            writeBytes(names, c.bytes);
        }
        // Permission bits do not stop the superuser, so this case goes on as an ordinary user.
        // Both modes are set before the switch, and the root folder gets 0755 so that this user
        // can still reach the files inside it.
        std::optional<AsOrdinaryUser> user;
        if (c.kind == Kind::NoPermission) {
            ASSERT_EQ(::chmod(QFile::encodeName(p.root()).constData(), 0755), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(names).constData(), 0), 0);
            user.emplace();
            ASSERT_TRUE(user->ok());
        }
        // Must come before the window, since the message about an unreadable file appears while
        // the window loads.
        ModalAnswers answers;
        Window w;
        EXPECT_EQ(comboItems(w.game), c.listed);
        EXPECT_EQ(w.game.roster().readOnly(), c.readOnly);
        if (c.readOnly) {
            // Said once, when the window opens; every change is refused, nothing is written.
            ASSERT_EQ(answers.seen.size(), 1u);
            EXPECT_TRUE(answers.seen[0].critical);
            EXPECT_TRUE(answers.seen[0].text.contains(QStringLiteral("could not be read")));
            for (QPushButton* button : {w.game.players().Command1(), w.game.players().Command3(),
                                        w.game.players().Command2()}) {
                // Emptied before each click, so that a count of 1 means this button gave its own
                // message.
                answers.seen.clear();
                QTest::mouseClick(button, Qt::LeftButton);
                ASSERT_EQ(answers.seen.size(), 1u) << button->text().toStdString();
                // A plain message and not a yes or no question: Delete is refused before it asks
                // for confirmation.
                EXPECT_FALSE(answers.seen[0].yesNo);
                EXPECT_TRUE(answers.seen[0].text.startsWith(
                    QStringLiteral("The player list cannot be changed in this window")));
                EXPECT_EQ(w.game.players().editmode(), 0);
                EXPECT_FALSE(w.game.players().Combo2()->isVisible());
            }
            // The switch of user has to end before the bytes are compared, because the ordinary
            // user may not open the file with mode 0.
            user.reset();
            if (c.kind != Kind::Folder) {
                EXPECT_EQ(fileBytes(names), c.bytes);
            }
            EXPECT_EQ(QFileInfo(names).isDir(), c.kind == Kind::Folder);
            continue;
        }
        EXPECT_TRUE(answers.seen.empty());
        // Reads the file again at every call and looks for the entries by their full text, number
        // included. "Player ?" is left out because it has no number and stands for nobody.
        const auto keepsEveryGoodEntry = [&] {
            const QStringList written = QString::fromUtf8(fileBytes(names)).split("\r\n");
            for (const QString& e : c.listed) {
                if (roster::isPlayerNumber(roster::numberPart(e))) {
                    EXPECT_TRUE(written.contains(e)) << e.trimmed().toStdString();
                }
            }
        };
        // Add: every good entry is written back; the new number has no history.
        QTest::mouseClick(w.game.players().Command1(), Qt::LeftButton);
        typeName(w.game, QStringLiteral("Newt"));
        keepsEveryGoodEntry();
        // The new player is selected after the Add, so the number it received is read from the
        // list.
        const QString newt = w.game.players().Combo1()->currentText();
        EXPECT_EQ(roster::namePart(newt), QStringLiteral("Newt"));
        // With players 1 and 3 listed, the next number would be 4, but that file belongs to the
        // player whose line was lost. Giving out 4 would hand that player's games to Newt.
        for (const char* taken : {"1", "3", "4"}) EXPECT_NE(roster::numberPart(newt), taken);
        // Alter and Delete the new player: the good entries stay.
        QTest::mouseClick(w.game.players().Command3(), Qt::LeftButton);
        typeName(w.game, QStringLiteral("Nora"));
        keepsEveryGoodEntry();
        EXPECT_EQ(w.game.players().Combo1()->currentText(),
                  roster::makeEntry(QStringLiteral("Nora"), roster::numberPart(newt)));
        // Queued only now, because until this point no box was allowed to appear. The renamed
        // player is still selected, so Delete applies to Nora.
        answers.add(Answer::Yes);
        QTest::mouseClick(w.game.players().Command2(), Qt::LeftButton);
        keepsEveryGoodEntry();
        EXPECT_FALSE(QString::fromUtf8(fileBytes(names)).contains(QStringLiteral("Nora")));
        // The histories survive the deletion too, including that of player 4, who appears nowhere
        // in the list.
        for (const char* number : {"1", "3", "4"})
            EXPECT_TRUE(QFile::exists(p.path("/pupils/") + number));
    }
}

TEST(RosterWindow, ANewPlayerNeverTakesTheNumberOfAnExistingProgressFile) {
    // A first start next to files left behind, a last player deleted, and a plain Add.
    ProgramDirFixture p;
    writeBytes(p.path("/pupils/1"), QByteArray(120, '\0'));
    writeBytes(p.path("/pupils/2"), QByteArray(120, '\0'));
    Window w;
    // There is no names file, so this counts as a first start, but 1 and 2 are taken by files and
    // the placeholder moves on to 3.
    EXPECT_EQ(comboItems(w.game), std::vector<QString>{roster::placeholderEntry(3)});
    EXPECT_EQ(w.game.roster().lastid(), 3);
    QTest::mouseClick(w.game.players().Command1(), Qt::LeftButton);
    typeName(w.game, QStringLiteral("Ann"));
    EXPECT_EQ(w.game.players().Combo1()->currentText(), entry("Ann", "4"));
    // This file appears while the window is open. Number 5 would follow 4, so getting 6 proves
    // that the folder is looked at during the Add and not just at the start.
    writeBytes(p.path("/pupils/5"), QByteArray(120, '\0'));
    QTest::mouseClick(w.game.players().Command1(), Qt::LeftButton);
    typeName(w.game, QStringLiteral("Bob"));
    EXPECT_EQ(w.game.players().Combo1()->currentText(), entry("Bob", "6"));
    EXPECT_EQ(fileBytes(w.game.roster().namesfile()),
              namesFile({roster::placeholderEntry(3), entry("Ann", "4"), entry("Bob", "6")}));
}
