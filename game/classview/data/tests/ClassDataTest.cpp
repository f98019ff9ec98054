/*
 * Checks how the class data is built up: the word lists, the words a game record holds, the tally
 * over a player's games, the reading of a player folder and the CSV made from it. Tests of reading
 * write a fresh ClassFolder and assert ok() first, since a folder written in part would make their
 * counts meaningless. The other tests build records and rosters in memory, so they depend on no
 * files. The expected notes and rows rest on the games and the damage that ClassFixture.cpp puts
 * in the folder.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "ClassData.h"
#include "ClassFixture.h"
#include "report/ClassCsv.h"
#include "runtime/OleDate.h"

using namespace lexova;
using namespace lexova::classview;

namespace {
// Gives a game that starts at 09:00 on a fixed day and ends the given seconds later, a second
// being 1/86400 of an OLE day. The number of words may be 0 to 4, as the array below has four
// entries.
GameRecord timedGame(int16_t skill, int seconds, int words) {
    GameRecord g;
    g.started = rt::toOleDate(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    g.finished = g.started + seconds / 86400.0;
    g.skill = skill;
    const char* const made[] = {"chat", "that", "what", "shin"};
    for (int i = 0; i < words; ++i) g.setWord(i, made[i]);
    return g;
}

// Each inner list becomes one game, its words in slots 0, 1, 2 and so on. Name, number and times
// keep their defaults, so this suits only tests that look at words.
PlayerGames playerWith(std::vector<std::vector<std::string>> games) {
    PlayerGames p;
    for (const auto& words : games) {
        GameRecord g;
        for (size_t i = 0; i < words.size(); ++i) g.setWord(int(i), words[i]);
        p.games.push_back(g);
    }
    return p;
}
}  // namespace

TEST(Vocabulary, IsEachGamesOwnWordListWithTheGroupEachWordTeaches) {
    const Vocabulary& trk = vocabulary(GameKind::Trekkan);
    const Vocabulary& dab = vocabulary(GameKind::Dabbit);
    EXPECT_EQ(trk.kind, GameKind::Trekkan);
    EXPECT_EQ(dab.kind, GameKind::Dabbit);
    EXPECT_EQ(trk.wordcount, 90);
    EXPECT_EQ(dab.wordcount, 112);
    EXPECT_EQ(trk.words.size(), 90u);
    EXPECT_EQ(dab.words.size(), 112u);
    EXPECT_EQ(trk.groups, (std::vector<std::string>{"th", "ch", "sh", "wh"}));
    EXPECT_EQ(dab.groups, (std::vector<std::string>{"oo", "ee", "ea", "oi", "ou", "oa", "ai"}));
    // wordtext is one string with six characters for each word, so its length must be 540 for 90
    // words and 672 for 112.
    EXPECT_EQ(trk.wordtext.size(), 90u * 6);
    EXPECT_EQ(dab.wordtext.size(), 112u * 6);

    const struct {
        GameKind kind;
        std::string word;
        std::string group;
    } cases[] = {{GameKind::Trekkan, "three", "th"}, {GameKind::Trekkan, "chat", "ch"},
                 {GameKind::Trekkan, "shin", "sh"},  {GameKind::Trekkan, "whip", "wh"},
                 {GameKind::Dabbit, "food", "oo"},   {GameKind::Dabbit, "peal", "ea"},
                 {GameKind::Dabbit, "coil", "oi"},   {GameKind::Dabbit, "rain", "ai"}};
    for (const auto& c : cases) {
        const Vocabulary& v = vocabulary(c.kind);
        // wordIndex gives -1 for a word that is not in the list. The assertion has to come before
        // the index is used, since -1 as a size_t would reach far outside the words.
        const int i = v.wordIndex(c.word);
        ASSERT_GE(i, 0) << c.word;
        EXPECT_EQ(v.words[size_t(i)].word, c.word);
        EXPECT_EQ(v.words[size_t(i)].group, c.group) << c.word;
        // The word stands at its place in wordtext, padded to six characters.
        EXPECT_EQ(v.wordtext.substr(size_t(i) * 6, 6),
                  c.word + std::string(6 - c.word.size(), ' '));
    }
    // A word without a group could be counted under no sound, so the whole of both lists is
    // checked and not just the samples above.
    for (const Vocabulary* v : {&trk, &dab})
        for (const VocabularyWord& w : v->words) EXPECT_FALSE(w.group.empty()) << w.word;
    // Each list knows only its own words: a word of the other game is as unknown as one that does
    // not exist.
    EXPECT_EQ(trk.wordIndex("food"), -1);
    EXPECT_EQ(dab.wordIndex("chat"), -1);
    EXPECT_EQ(trk.wordIndex("tha"), -1);  // a word's beginning is no word
}

TEST(WordsMade, AreTheFilledSlotsTrimmedInOrder) {
    GameRecord g;
    g.setWord(0, "three");
    // Slot 1 is left empty on purpose. The result closes the gap, so a position in it is not the
    // slot number.
    g.setWord(2, "shy");
    EXPECT_EQ(wordsMade(g), (std::vector<std::string>{"three", "shy"}));
    EXPECT_TRUE(wordsMade(GameRecord{}).empty());
}

TEST(WordTally, CountsEachListWordOverAllGamesAndNothingElse) {
    const Vocabulary& trk = vocabulary(GameKind::Trekkan);
    // Five words are made in three games. Chat counts once in each game, that counts once, and the
    // fifth is the unknown word, which leaves a total of 4.
    const PlayerGames p = playerWith({{"that", "chat"}, {"chat", "zzz"}, {"chat"}});
    const std::vector<int> tally = wordTally(trk, p);
    // The tally runs parallel to the word list, so wordIndex serves as the index into both. The
    // sizes must agree before the lines below can use it.
    ASSERT_EQ(tally.size(), trk.words.size());
    EXPECT_EQ(tally[size_t(trk.wordIndex("chat"))], 3);
    EXPECT_EQ(tally[size_t(trk.wordIndex("that"))], 1);
    int total = 0;
    for (int n : tally) total += n;
    EXPECT_EQ(total, 4);  // "zzz" is in no list
}

// The Trekkan half is undamaged and must carry no notes, even for Nobody, who has no games. The
// Dabbit half shows the two places for a note: damage to the names file goes on the roster, damage
// to one child's games on that child, and what is still readable is returned all the same.
TEST(ReadClass, GivesWhatCouldBeReadAndSaysWhatWasDamaged) {
    const fixtures::ClassFolder folder;
    ASSERT_TRUE(folder.ok());
    const ClassRoster trk = readClass(GameKind::Trekkan, folder.root());
    EXPECT_EQ(trk.kind, GameKind::Trekkan);
    EXPECT_TRUE(trk.note.empty()) << trk.note;
    ASSERT_EQ(trk.players.size(), 4u);
    const struct {
        const char* name;
        const char* number;
        size_t games;
    } trkPlayers[] = {
        {"Ann", "10", 2}, {"Smith, \"Bo\"", "2", 1}, {"=SUM(A1)", "3", 2}, {"Nobody", "4", 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(trk.players[i].name, trkPlayers[i].name);
        EXPECT_EQ(trk.players[i].number, trkPlayers[i].number);
        EXPECT_EQ(trk.players[i].games.size(), trkPlayers[i].games) << trkPlayers[i].name;
        EXPECT_TRUE(trk.players[i].note.empty()) << trk.players[i].note;
    }
    // File order, not start order.
    EXPECT_EQ(wordsMade(trk.players[0].games[0]).size(), 4u);
    // Ann's second record is the game of 1 March, although her first started on the 2nd.
    EXPECT_EQ(wordsMade(trk.players[0].games[1]), std::vector<std::string>{"shin"});

    const ClassRoster dab = readClass(GameKind::Dabbit, folder.root());
    EXPECT_NE(dab.note.find("names file"), std::string::npos) << dab.note;
    ASSERT_EQ(dab.players.size(), 3u);  // the line with a NUL is no player
    EXPECT_EQ(dab.players[0].name, "Cara");
    EXPECT_EQ(dab.players[0].games.size(), 1u);
    EXPECT_TRUE(dab.players[0].note.empty());
    // Three games were written for Dan and 25 bytes then cut from the end. That leaves two whole
    // games and a piece of the third, and the note must tell of both.
    EXPECT_EQ(dab.players[1].name, "Dan");
    EXPECT_EQ(dab.players[1].games.size(), 2u);
    EXPECT_NE(dab.players[1].note.find("2 of the 3 games"), std::string::npos)
        << dab.players[1].note;
    EXPECT_NE(dab.players[1].note.find("part of a game"), std::string::npos) << dab.players[1].note;
    // Kim's number is not a number, so there are no games to show, but she stays in the roster
    // with a note instead of being dropped.
    EXPECT_EQ(dab.players[2].name, "Kim");
    EXPECT_EQ(dab.players[2].number, "x7");
    EXPECT_TRUE(dab.players[2].games.empty());
    EXPECT_FALSE(dab.players[2].note.empty());
}

TEST(ReadClass, WritesNothingAndCopesWithWhatIsMissing) {
    const fixtures::ClassFolder folder;
    ASSERT_TRUE(folder.ok());
    // Name, size and time of change to the millisecond are compared, so a file that is added,
    // removed, resized or merely rewritten with the same bytes shows up as a difference.
    const auto listing = [&] {
        QStringList files;
        for (const char* dir : {"/pupils", "/trk/pupils"})
            for (const QFileInfo& f : QDir(folder.root() + dir).entryInfoList(QDir::Files))
                files << f.fileName() + " " + QString::number(f.size()) + " " +
                             f.lastModified().toString(Qt::ISODateWithMs);
        return files;
    };
    const QStringList before = listing();
    readClass(GameKind::Trekkan, folder.root());
    readClass(GameKind::Dabbit, folder.root());
    EXPECT_EQ(listing(), before);

    // No names file at all: nobody, and nothing to say.
    const QTemporaryDir empty;
    const ClassRoster none = readClass(GameKind::Dabbit, empty.path());
    EXPECT_TRUE(none.players.empty());
    EXPECT_TRUE(none.note.empty());
    // Reading must not create anything in the folder either. The filter leaves out "." and "..",
    // which would otherwise be listed even in an empty folder.
    EXPECT_TRUE(QDir(empty.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(ReadClass, AProgressFileThatCannotBeReadIsANote) {
    const fixtures::ClassFolder folder;
    ASSERT_TRUE(folder.ok());
    // A folder where Ann's file should be.
    ASSERT_TRUE(QFile::remove(folder.root() + "/trk/pupils/trk10"));
    // The path exists but cannot be read as a file, which differs from a child with no file at
    // all: Nobody has no games and no note, while Ann must get a note.
    ASSERT_TRUE(QDir().mkdir(folder.root() + "/trk/pupils/trk10"));
    const ClassRoster trk = readClass(GameKind::Trekkan, folder.root());
    ASSERT_EQ(trk.players.size(), 4u);
    EXPECT_TRUE(trk.players[0].games.empty());
    EXPECT_NE(trk.players[0].note.find("could not be read"), std::string::npos)
        << trk.players[0].note;
    // One unreadable file must not affect the next child, whose single game is still read.
    EXPECT_EQ(trk.players[1].games.size(), 1u);
}

TEST(ExportCsv, WritesEveryGameOfBothGamesInOrderQuotedAndSafe) {
    const fixtures::ClassFolder folder;
    ASSERT_TRUE(folder.ok());
    // Goes the whole way from the files to the CSV, so the cut game, the odd number and the broken
    // names line must all have been dealt with before the comparison.
    const QByteArray csv = exportCsv(readClass(GameKind::Trekkan, folder.root()),
                                     readClass(GameKind::Dabbit, folder.root()));
    EXPECT_EQ(csv, fixtures::expectedCsv()) << csv.toStdString();
}

// Even with no rows the byte order mark and the final CR LF are written.
TEST(ExportCsv, OfNoPlayersIsTheHeaderAlone) {
    ClassRoster trk;
    ClassRoster dab;
    dab.kind = GameKind::Dabbit;
    EXPECT_EQ(
        exportCsv(trk, dab),
        QByteArray(
            "\xEF\xBB\xBF\"game\",\"player\",\"number\",\"started\",\"finished\","
            "\"skill\",\"word_option\",\"words\",\"errors\",\"pauses\",\"pairs\",\"result\"\r\n"));
}

TEST(ExportCsv, EveryCellOfTextFromTheFilesIsKeptFromBeginningLikeAFormula) {
    lexova::report::CsvPlayer p;
    p.name = "Ann";
    p.number = "+7";
    GameRecord g = timedGame(0, 10, 0);
    // The words of a game share one cell, so only the first of them can make it begin like a
    // formula: the cell becomes "'=9*9 that" with a single apostrophe.
    g.setWord(0, "=9*9");
    g.setWord(1, "that");
    p.games.push_back(g);
    lexova::records::GameDetail d;
    d.offered = {"@cmd", "that", "-x", "shin"};
    // The first value of a choice is a position in offered, counted from 0, and is written counted
    // from 1. So 0 gives "1" with the word "@cmd", and 2 gives "3" with "-x". Both the offered
    // word and the chosen text get the apostrophe where they need it.
    d.choices = {{0, "=1+2", false, 12}, {2, "th", true, 30}};
    p.details.push_back(d);
    const std::string games = lexova::report::classCsv({p}, {});
    EXPECT_NE(games.find("\"Ann\",\"'+7\","), std::string::npos) << games;
    EXPECT_NE(games.find(",\"'=9*9 that\","), std::string::npos) << games;
    // With a detail present the result column is filled, here with "stopped"; the fixture's games
    // have none and leave it empty.
    EXPECT_NE(games.find(",\"0\",\"0\",\"\",\"stopped\""), std::string::npos)
        << "the export's own figures go as they are: " << games;
    const std::string choices = lexova::report::choicesCsv({p}, {});
    EXPECT_NE(choices.find(",\"1\",\"'@cmd\",\"'=1+2\",\"no\","), std::string::npos) << choices;
    EXPECT_NE(choices.find(",\"3\",\"'-x\",\"th\",\"yes\","), std::string::npos) << choices;
}

TEST(ExportCsv, PutsAnApostropheOnlyBeforeNamesThatBeginLikeAFormula) {
    // The first character alone decides: =, +, -, @, tab and carriage return are guarded, while an
    // equals sign further in, or after a space, is left as it is.
    const struct {
        const char* name;
        const char* written;
    } cases[] = {{"=1+1", "'=1+1"}, {"+44 Joe", "'+44 Joe"}, {"-Ann", "'-Ann"},
                 {"@me", "'@me"},   {"\tTab", "'\tTab"},     {"\rCr", "'\rCr"},
                 {"Jo=1", "Jo=1"},  {"O'Neil", "O'Neil"},    {" =x", " =x"},
                 {"Zoë", "Zoë"}};
    for (const auto& c : cases) {
        ClassRoster trk;
        PlayerGames p;
        p.name = c.name;
        p.number = "1";
        p.games.push_back(timedGame(0, 10, 0));
        trk.players.push_back(p);
        ClassRoster dab;
        dab.kind = GameKind::Dabbit;
        // The header, one row and the empty piece after the last line feed make three. The
        // carriage return in one of the names does not add a piece, because only line feeds split.
        const QList<QByteArray> rows = exportCsv(trk, dab).split('\n');
        ASSERT_EQ(rows.size(), 3) << c.name;
        EXPECT_TRUE(rows[1].startsWith("\"Trekkan\",\"" + QByteArray(c.written) + "\",\"1\","))
            << c.name << ": " << rows[1].toStdString();
    }
}
