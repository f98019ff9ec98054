// The class reader over files handed in from memory, as the browser hands in its storage's: a
// names file that is not clean text, and each player file missing, unreadable, damaged or whole.
#include <gtest/gtest.h>

#include <map>

#include "ClassReader.h"
#include "records/ProgressBytes.h"
#include "runtime/OleCalendar.h"

namespace lexova::figures {
namespace {

using State = SourceFile::State;

// A one-minute game starting at nine in the morning, with a single word in slot 0. Different days
// give different starts, which keeps two games of a test apart.
GameRecord game(int day, const std::string& word) {
    GameRecord r;
    r.started = plain::oleDate({2026, 3, day, 9, 0, 0, 0});
    r.finished = r.started + 60 / 86400.0;
    r.setWord(0, word);
    return r;
}

// The same bytes go back in for each game, so the result is one file whose header names them all,
// as the cut-short case below relies on.
std::string progressOf(const std::vector<GameRecord>& games) {
    std::string bytes;
    for (const GameRecord& g : games)
        records::appendedProgress(bytes, describe(GameKind::Trekkan).config.reclen, g);
    return bytes;
}

// The place counts from 1 and must be the game's position in the progress file; the start is
// written from the same game, so that the reader can pair the two.
std::string detailOf(long long place, const GameRecord& g) {
    return records::detailLine({place,
                                records::startText(g.started),
                                records::GameEnd::Won,
                                {"that", "chip", "shut", "whip"},
                                {{0, "th", true, 12}}});
}

// Stands in for the storage behind readClass. A path can be put, refused or simply left out, which
// gives the three situations the reader has to tell apart.
class Folder {
  public:
    // Keyed by the path the reader asks for, without the "/school" that its notes put in front.
    std::map<std::string, SourceFile> files;
    void put(const std::string& path, std::string bytes) {
        files[path] = {State::Read, std::move(bytes), {}};
    }
    // The text given here is what the expected notes repeat in brackets.
    void refuse(const std::string& path) {
        files[path] = {State::Unreadable, {}, "Permission denied"};
    }
    ClassGames read() const {
        return readClass(
            describe(GameKind::Trekkan),
            [this](const std::string& path) {
                const auto f = files.find(path);
                // A path nobody put gives a default SourceFile, which the reader must take as a
                // file not there yet and not as an error.
                return f == files.end() ? SourceFile{} : f->second;
            },
            "/school");
    }
};

TEST(ClassReader, ANamesFileThatIsNotCleanTextKeepsItsReadablePlayers) {
    // The explicit length of 7 in the names file is needed: built from the bare literal, the
    // string would end at the NUL, and the rest of that line would be missing.
    Folder folder;
    // Ann's line is clean; a line with a NUL in it is nobody's name; Ben's line has a byte that
    // is no UTF-8.
    folder.put("/trk/pupils/trknames.txt", "3\r\nAnn                             1       \r\n" +
                                               std::string("x\0y 2\r\n", 7) +
                                               "B\xe9n                             3       \r\n");
    const GameRecord first = game(2, "that");
    // Only Ann gets files, so the third line's player must come out with no games.
    folder.put("/trk/pupils/trk1", progressOf({first}));
    folder.put("/trk/pupils/trk1.games", detailOf(1, first));
    const ClassGames read = folder.read();
    EXPECT_NE(read.note.find("The names file /school/trk/pupils/trknames.txt could not be read "
                             "whole"),
              std::string::npos)
        << read.note;
    // The file's first line says 3, but the line with the NUL yields no player. This is an ASSERT
    // because the checks below index into the list.
    ASSERT_EQ(read.players.size(), 2u);
    EXPECT_EQ(read.players[0].name, "Ann");
    EXPECT_EQ(read.players[0].number, "1");
    ASSERT_EQ(read.players[0].games.size(), 1u);
    ASSERT_TRUE(read.players[0].details[0].has_value());
    // Found by number alone; the test leaves open how the bad byte in the name is shown.
    EXPECT_EQ(read.players[1].number, "3");
    EXPECT_TRUE(read.players[1].games.empty());
}

// Each row sets up player 1's files and states how many games are read, how many of them have
// details, and what the note must contain.
TEST(ClassReader, EachPlayerFileGivesWhatCouldBeReadAndANote) {
    const GameRecord first = game(2, "that");
    const GameRecord second = game(3, "chip");
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture; the two games are
        // handed to them as arguments instead.
        void (*files)(Folder&, const GameRecord&, const GameRecord&);
        size_t games;
        size_t recorded;
        const char* note;  // a part of the player's note; empty: none
    } cases[] = {
        {"no progress file yet", [](Folder&, const GameRecord&, const GameRecord&) {}, 0, 0, ""},
        {"whole, with details",
         [](Folder& f, const GameRecord& a, const GameRecord& b) {
             f.put("/trk/pupils/trk1", progressOf({a, b}));
             f.put("/trk/pupils/trk1.games", detailOf(1, a) + detailOf(2, b));
         },
         2, 2, ""},
        {"cut in the middle of a game",
         [](Folder& f, const GameRecord& a, const GameRecord& b) {
             // 46 * 3 - 10 keeps 128 bytes: the second game loses its end while the header still
             // names two, so the note has to report both the shortfall and the partial game.
             f.put("/trk/pupils/trk1", progressOf({a, b}).substr(0, 46 * 3 - 10));
         },
         1, 0,
         "The progress file /school/trk/pupils/trk1 is damaged: it holds 1 of the 2 games "
         "its header names and it ends in part of a game; the 1 whole games are shown."},
        {"unreadable",
         [](Folder& f, const GameRecord&, const GameRecord&) { f.refuse("/trk/pupils/trk1"); }, 0,
         0,
         "The progress file /school/trk/pupils/trk1 could not be read whole (Permission "
         "denied): 0 games read."},
        {"details unreadable",
         [](Folder& f, const GameRecord& a, const GameRecord&) {
             // The progress file is whole, so the game must still count; only its details are
             // lost.
             f.put("/trk/pupils/trk1", progressOf({a}));
             f.refuse("/trk/pupils/trk1.games");
         },
         1, 0,
         "The detail file /school/trk/pupils/trk1.games could not be read (Permission "
         "denied): the games' choices show as not recorded."},
        {"a damaged detail line",
         [](Folder& f, const GameRecord& a, const GameRecord& b) {
             f.put("/trk/pupils/trk1", progressOf({a, b}));
             // The second game's line is broken, so both games are read but only the first is
             // recorded.
             f.put("/trk/pupils/trk1.games", detailOf(1, a) + "lexova-game\t1\tbroken\r\n");
         },
         2, 1, "The detail file /school/trk/pupils/trk1.games: 1 damaged line was skipped"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each row, so that no file is left over from the row before.
        Folder folder;
        folder.put("/trk/pupils/trknames.txt", "1\r\nAnn                             1       \r\n");
        c.files(folder, first, second);
        const ClassGames read = folder.read();
        // The names file is in order in each row, so trouble with a player's own files must show
        // in that player's note and not in the class's.
        EXPECT_TRUE(read.note.empty()) << c.what;
        ASSERT_EQ(read.players.size(), 1u) << c.what;
        const Pupil& ann = read.players[0];
        EXPECT_EQ(ann.games.size(), c.games) << c.what;
        size_t recorded = 0;
        for (const auto& d : ann.details) recorded += d.has_value();
        EXPECT_EQ(recorded, c.recorded) << c.what;
        // An empty expectation needs its own check, because searching for an empty string succeeds
        // in any note.
        if (*c.note == '\0')
            EXPECT_EQ(ann.note, "") << c.what;
        else
            EXPECT_NE(ann.note.find(c.note), std::string::npos) << c.what << ": " << ann.note;
    }
}

// The player stays in the class, but without games and with a note that quotes the number as it
// was written.
TEST(ClassReader, AnEntryWhoseNumberIsNoWholeNumberHasNoGames) {
    Folder folder;
    folder.put("/trk/pupils/trknames.txt", "1\r\nAnn                             1x      \r\n");
    // A good progress file lies under the very name the odd number would lead to, so having no
    // games shows that the number was refused, not that a file was missing.
    folder.put("/trk/pupils/trk1x", progressOf({game(2, "that")}));
    const ClassGames read = folder.read();
    ASSERT_EQ(read.players.size(), 1u);
    EXPECT_TRUE(read.players[0].games.empty());
    EXPECT_NE(read.players[0].note.find("its number \"1x\" is not a whole number"),
              std::string::npos);
}

}  // namespace
}  // namespace lexova::figures
