// The player files as a class uses them: two logins of one computer sharing the player folders,
// several copies of the program adding players and recording games in the same folder at once,
// and the player folders moved elsewhere (a network share) by the environment or by a setting.
// Every copy is a process of its own, started as a child of this test program.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "ChildRuns.h"
#include "GameFiles.h"
#include "LiveStage.h"
#include "ModalAnswers.h"
#include "Players.h"
#include "ProgramUnderTest.h"
#include "Progress.h"
#include "SharedProgram.h"
#include "trekkan/game/TrekkanStates.h"
#include "records/GameDetail.h"
#include "records/ProgressFile.h"
#include "roster/NamesFile.h"
#include "roster/Roster.h"
#include "runtime/Files.h"

namespace lexova::programtest {
namespace {

// Both the add-and-play child and the test that starts it go through this one entry, so the parent
// checks the same names file, prefix and record length the copies wrote with.
const GameFiles& kDabbit = kGameFiles[1];

// Walks the combo box from the top and selects the first entry the predicate accepts. The
// predicate gets the whole entry, so callers cut out the name or the number themselves. With no
// match, or an empty list, it returns false and leaves the selection as it was.
bool selectPlayer(GameWindow& w, const std::function<bool(const QString& entry)>& wanted) {
    for (int i = 0; i < w.players().Combo1()->count(); ++i) {
        if (!wanted(w.players().Combo1()->itemText(i))) continue;
        w.players().Combo1()->setCurrentIndex(i);
        return true;
    }
    return false;
}

// One game from Play to Stop, recorded with `errors` as its error count to tell it apart.
void playAGame(GameWindow& w, short errors) {
    pressPlayBar(w, 0);
    // Each wrong choice between Play and Stop adds one to the game's error count, which is what
    // the parent later reads back from the record. With 0 the loop does not run and the game is
    // recorded without errors.
    for (short i = 0; i < errors; ++i) w.choicelog().choose(0, "th", false);
    pressPlayBar(w, 2);
}

// A message with line breaks is flattened to one line, because the parent splits the output at
// line ends and finds messages by the "MODAL " prefix. The text is copied first, since replace
// changes the string it is called on.
void printModals(const ModalAnswers& answers) {
    for (const SeenModal& seen : answers.seen)
        std::cout << "MODAL " << QString(seen.text).replace('\n', ' ').toStdString() << "\n";
}

// A copy of the program: opens a game in the folder and does what it is told, "add:NAME" or
// "game:NAME" (a game of that player), then prints every message it met.
int playAsTold(const QStringList& args) {
    // The parent passes the game's menuIndex here, so a game's position in kGameFiles has to equal
    // its menuIndex.
    const GameFiles& game = kGameFiles[args.value(0).toInt()];
    ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR), args.value(1));
    if (!program.problem().isEmpty()) {
        std::cerr << program.problem().toStdString();
        // The exit code tells the parent which step failed: 3 for the program folder, 4 for the
        // stage, 5 for a player missing from the list, 6 for the change of user.
        return 3;
    }
    // Set up before the game window opens, so that a message shown during opening is caught and
    // printed too.
    ModalAnswers answers;
    GameWindow* w = program.open(game.menuIndex);
    LiveStage stage(*w);
    if (!stage.ok()) return 4;
    stage.tickWhile([w] { return w->gamestate() == trekkan::State::kOpening; }, 100);
    // The first two arguments are the game and the folder. The rest run in the order given, so
    // "add:Ann" has to come before "game:Ann" in a new folder.
    for (const QString& action : args.mid(2)) {
        // Takes everything after the first colon: "add:Ann" gives "Ann", and a name with a colon
        // of its own stays whole.
        const QString name = action.section(':', 1);
        if (action.startsWith(QStringLiteral("add:"))) {
            addPlayer(*w, name);
        } else if (!selectPlayer(*w,
                                 [&](const QString& e) { return roster::namePart(e) == name; })) {
            // The run goes on and still ends with code 0. The parent notices because it expects
            // the output to be empty.
            std::cout << "NO PLAYER " << name.toStdString() << "\n";
        } else {
            playAGame(*w, 0);
        }
    }
    printModals(answers);
    return 0;
}
[[maybe_unused]] const bool kPlays = registerChild("play", playAsTold);

// A copy of the program in a busy classroom: every other operation adds a player, the others
// record a game of one of the first four players, whose files all copies append to.
int addAndPlay(const QStringList& args) {
    // The order differs from the "play" child: folder first, then the number of this copy, then
    // how many operations to do.
    const int copy = args.value(1).toInt();
    const int operations = args.value(2).toInt();
    ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR), args.value(0));
    if (!program.problem().isEmpty()) return 3;
    ModalAnswers answers;
    GameWindow* w = program.open(kDabbit.menuIndex);
    LiveStage stage(*w);
    if (!stage.ok()) return 4;
    for (int i = 0; i < operations; ++i) {
        if (i % 2 == 0) {
            // The copy and the step make the name unique among all copies: copy 2 at step 4 adds
            // "c2-4".
            const QString name = QStringLiteral("c%1-%2").arg(copy).arg(i);
            addPlayer(*w, name);
            // The entry is read back from the combo box because its number cannot be known
            // beforehand: it depends on how the copies interleave. The parent compares this text,
            // number included, with the names file.
            std::cout << "ADDED " << w->players().Combo1()->currentText().toStdString() << "\n";
            continue;
        }
        // Only odd steps get here, so halving counts the games: steps 1, 3, 5 and 7 give players
        // 1, 2, 3 and 4, and step 9 starts again at 1.
        const QString number = QString::number((i / 2) % 4 + 1);
        if (!selectPlayer(*w, [&](const QString& e) { return roster::numberPart(e) == number; }))
            return 5;
        // The error count doubles as an identity for the game: copy 3 at step 199 records 3199. It
        // stays unique while a copy does at most 1000 operations, and it must fit in a short, so
        // the copy number cannot go far beyond 30.
        const int errors = copy * 1000 + i;
        playAGame(*w, static_cast<short>(errors));
        std::cout << "GAME " << number.toStdString() << " " << errors << "\n";
    }
    printModals(answers);
    return 0;
}
[[maybe_unused]] const bool kStresses = registerChild("add-and-play", addAndPlay);

// Returns the matching lines with the prefix cut off, so "GAME 3 1005" comes back as "3 1005" when
// asked for "GAME ".
QStringList linesStarting(const QString& output, const QString& start) {
    QStringList found;
    for (const QString& l : output.split('\n', Qt::SkipEmptyParts))
        if (l.startsWith(start)) found << l.mid(start.size());
    return found;
}

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. A
// file that cannot be examined gives 0, which equals none of the modes expected here.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A failed stat gives 0, the id of root. The callers expect the ids of the two logins, so a
// missing file cannot pass for one of theirs.
uid_t ownerOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : 0;
}

std::vector<QString> namesIn(const QString& path) { return roster::readNamesFile(path).entries; }

// What a login of another user sets before the program starts: its ids, its groups, a umask that
// gives nobody else any access.
std::function<void()> asUser(uid_t uid, gid_t gid) {
    // The ids are captured by value because the function runs later, in the child. Under umask 077
    // a file created with 0666 would end up as 0600, so the modes the test expects can only come
    // from the program setting them itself.
    return [uid, gid] {
        ::umask(077);
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. If a step fails, _exit ends the child at once, so the game is not played as the
        // wrong user.
        if (::setgroups(1, &gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(6);
    };
}

TEST(SharedPlayerFolders, TwoLoginsRecordGamesOfTheSamePlayers) {
    // Changing the folder's owner and taking on other user ids are both reserved to root, so
    // without it the test is skipped, not failed.
    if (::geteuid() != 0) GTEST_SKIP() << "acting as two users of the computer needs root";
    constexpr uid_t kFirstLogin = 64101;
    constexpr uid_t kSecondLogin = 64102;
    constexpr gid_t kClassGroup = 64100;
    // The expected file mode is the folder's mode without the execute bits: 0777 gives 0666, and
    // 0775 gives 0664.
    const struct {
        const char* folder;
        mode_t mode;
        mode_t files;  // what every file made in the folder gets
    } cases[] = {
        {"world-writable, as installed", 0777, 0666},
        {"writable by the class group", 0775, 0664},
    };
    for (const GameFiles& game : kGameFiles) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(game.names) + ", a folder " + c.folder);
            ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR));
            ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();
            const SharedProgram shared(program);
            ASSERT_TRUE(shared.problem().isEmpty()) << shared.problem().toStdString();
            const QString names = program.path(QLatin1String(game.names));
            // Drops the last path component, leaving the folder that holds the names file.
            const QString pupils = names.section('/', 0, -2);
            // The folder belongs to root, so with mode 0775 both logins can write in it only
            // through the class group.
            ASSERT_EQ(::chown(QFile::encodeName(pupils).constData(), 0, kClassGroup), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(pupils).constData(), c.mode), 0);

            const QString index = QString::number(game.menuIndex);
            const ChildResult first =
                runChild("play", {index, program.root(), "add:Ann", "game:Ann"},
                         asUser(kFirstLogin, kClassGroup), 300000);
            ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
            // Starts after the first login has finished, and begins with Ann: the second login
            // must append to a file the first one owns, then rewrite the shared roster by adding
            // Bo.
            const ChildResult second =
                runChild("play", {index, program.root(), "game:Ann", "add:Bo", "game:Bo"},
                         asUser(kSecondLogin, kClassGroup), 300000);
            ASSERT_EQ(second.exitCode, 0) << second.errors.toStdString();
            EXPECT_EQ(first.output, QString()) << "no message, nothing missing";
            EXPECT_EQ(second.output, QString()) << "no message, nothing missing";

            // "?" of the first start is 1, Ann 2, Bo 3; Ann's file has a game of each login.
            const QString ann = program.path(QLatin1String(game.prefix) + "2");
            const QString bo = program.path(QLatin1String(game.prefix) + "3");
            EXPECT_EQ(namesIn(names), (std::vector<QString>{roster::placeholderEntry(),
                                                            roster::makeEntry("Ann", "2"),
                                                            roster::makeEntry("Bo", "3")}));
            // A progress file begins with a header one record long, so Ann's two games make three
            // records and Bo's single game makes two.
            EXPECT_EQ(fileSize(ann), 3 * game.reclen);
            EXPECT_EQ(fileSize(bo), 2 * game.reclen);
            // Ann's file was appended to in place and keeps its first owner. The roster now
            // belongs to the second login, which shows that adding Bo put a new file in its place,
            // since writing into the old one would not change its owner.
            EXPECT_EQ(ownerOf(ann), kFirstLogin);
            EXPECT_EQ(ownerOf(names), kSecondLogin);
            for (const QString& file : {names, ann, bo})
                EXPECT_EQ(modeOf(file), c.files) << file.toStdString();
        }
    }
}

TEST(SharedPlayerFolders, CopiesAtOnceLoseNoPlayerAndNoGame) {
    constexpr int kCopies = 4;
    constexpr int kOperations = 200;
    ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR));
    ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();
    const SharedProgram shared(program);
    ASSERT_TRUE(shared.problem().isEmpty()) << shared.problem().toStdString();
    const QString names = program.path(QLatin1String(kDabbit.names));
    std::vector<QString> expected;
    // The number is worked out before the entry is pushed, so Ann gets 1 and Dot gets 4: the four
    // numbers whose games the copies play.
    for (const char* name : {"Ann", "Bob", "Cy", "Dot"})
        expected.push_back(roster::makeEntry(name, QString::number(expected.size() + 1)));
    ASSERT_FALSE(rt::writeLines(names, roster::namesFileLines(expected)).failed());

    std::vector<QStringList> args;
    for (int copy = 0; copy < kCopies; ++copy)
        args.push_back({program.root(), QString::number(copy), QString::number(kOperations)});
    const std::vector<ChildResult> copies = runChildrenAtOnce("add-and-play", args, 600000);

    // A multiset and not a set, so that a game recorded twice shows up as a difference.
    std::map<QString, std::multiset<int>> gamesOf;  // by player number: the error counts
    for (const ChildResult& copy : copies) {
        ASSERT_EQ(copy.exitCode, 0) << copy.errors.toStdString();
        EXPECT_TRUE(linesStarting(copy.output, "MODAL ").isEmpty()) << copy.output.toStdString();
        for (const QString& added : linesStarting(copy.output, "ADDED ")) expected.push_back(added);
        for (const QString& game : linesStarting(copy.output, "GAME "))
            gamesOf[game.section(' ', 0, 0)].insert(game.section(' ', 1, 1).toInt());
    }
    // Four players at the start plus half of 4 times 200 operations: 404 entries.
    ASSERT_EQ(expected.size(), 4u + kCopies * kOperations / 2);

    // Every player is there exactly once, with the number the copy that added it was given.
    std::vector<QString> listed = namesIn(names);
    // The copies add players in an unpredictable order, so both lists are sorted. A lost or
    // doubled entry still makes them differ.
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    std::set<QString> numbers;
    for (const QString& entry : listed) numbers.insert(roster::numberPart(entry));
    EXPECT_EQ(numbers.size(), listed.size()) << "no number is given twice";

    // Every game is in its player's file exactly once, and the file is whole.
    ASSERT_EQ(gamesOf.size(), 4u);
    // Each copy plays 100 games, 25 for each of the four players, so a player's file should hold
    // 100 games and, with its header, 101 records.
    for (const auto& [number, errors] : gamesOf) {
        SCOPED_TRACE("player " + number.toStdString());
        const QString file = program.path(QLatin1String(kDabbit.prefix) + number);
        std::multiset<int> recorded;
        for (const GameRecord& g : gamesIn(file, kDabbit.reclen)) recorded.insert(g.errors);
        EXPECT_EQ(recorded, errors);
        EXPECT_EQ(fileSize(file), static_cast<qint64>(errors.size() + 1) * kDabbit.reclen);
        // Reads the file a second time through the program's own reader, which must count as many
        // games as the copies reported.
        EXPECT_EQ(records::readProgress(file, kDabbit.reclen).games.size(), errors.size());
        // The detail file beside it holds one whole line for each of those games, in place.
        const std::vector<GameRecord> games = gamesIn(file, kDabbit.reclen);
        const QByteArray detailBytes = fileBytes(file + QStringLiteral(".games"));
        const records::DetailContents details = records::parseDetails(
            std::string_view(detailBytes.constData(), size_t(detailBytes.size())));
        EXPECT_TRUE(details.damagedLines.empty());
        EXPECT_EQ(details.games.size(), games.size());
        // Details are looked up by game number, counted from 1, together with the start time from
        // the progress record. A detail line that landed under another game's number is therefore
        // not found.
        for (size_t i = 0; i < games.size(); ++i)
            EXPECT_NE(records::detailOf(details, static_cast<long long>(i) + 1, games[i].started),
                      nullptr)
                << "game " << i + 1;
    }
    EXPECT_FALSE(QFile::exists(names + ".lock")) << "the lock file goes with the lock";
}

// Collects paths only, hidden files and subfolders included and symbolic links left out. Comparing
// two results shows files added or removed, not changed contents.
QStringList filesUnder(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (!QFileInfo(f).isSymLink()) files << f;
    }
    return files;
}

// A folder for player files as a school sets it up on its share: pupils/ and trk/pupils/ in it.
struct PlayerFolder {
    // The member dir is already constructed when this body runs, although it is declared below.
    // The temporary folder is removed together with the object.
    PlayerFolder() {
        QDir(dir.path()).mkpath(QStringLiteral("pupils"));
        QDir(dir.path()).mkpath(QStringLiteral("trk/pupils"));
    }
    QTemporaryDir dir;
};

// The subfolder has to exist before the file can be written into it. configDir stands for
// ~/.config or /etc/xdg, depending on which variable later points to it.
void writeSetting(const QString& configDir, const QString& folder) {
    QDir(configDir).mkpath(QStringLiteral("Lexova"));
    writeBytes(configDir + QStringLiteral("/Lexova/lexova.conf"),
               "[General]\nPlayerFolder=" + folder.toUtf8() + "\n");
}

TEST(SharedPlayerFolders, ASettingOrTheEnvironmentMovesThePlayerFiles) {
    // Decoy is a usable player folder named by a setting that should lose. Any file found there
    // means the wrong setting won.
    enum Where { None, Players, Decoy };
    const struct {
        const char* how;
        Where environment;
        Where user;      // ~/.config/Lexova/lexova.conf
        Where computer;  // /etc/xdg/Lexova/lexova.conf
    } cases[] = {
        {"the environment variable", Players, None, None},
        {"the user's setting", None, Players, None},
        {"the computer's setting", None, None, Players},
        {"the user's setting before the computer's", None, Players, Decoy},
        {"the environment before both settings", Players, Decoy, Decoy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR));
        ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();
        const SharedProgram shared(program);
        ASSERT_TRUE(shared.problem().isEmpty()) << shared.problem().toStdString();
        PlayerFolder players;
        PlayerFolder decoy;
        QTemporaryDir userConfig;
        QTemporaryDir computerConfig;
        // Anything other than Players maps to the decoy, None included, so the callers test for
        // None first.
        const auto folder = [&](Where w) {
            return w == Players ? players.dir.path() : decoy.dir.path();
        };
        if (c.user != None) writeSetting(userConfig.path(), folder(c.user));
        if (c.computer != None) writeSetting(computerConfig.path(), folder(c.computer));
        // Set in this process because the children inherit its environment. Both are set in each
        // case, even when their folder is empty, so that settings of the computer running the test
        // do not decide the result.
        qputenv("XDG_CONFIG_HOME", userConfig.path().toUtf8());
        qputenv("XDG_CONFIG_DIRS", computerConfig.path().toUtf8());
        if (c.environment != None) qputenv("LEXOVA_PLAYER_DIR", folder(c.environment).toUtf8());
        // Taken after the setup and before the first child, so that any difference later comes
        // from the children.
        const QStringList before = filesUnder(program.root());
        for (const GameFiles& game : kGameFiles) {
            const ChildResult child = runChild(
                "play", {QString::number(game.menuIndex), program.root(), "add:Ann", "game:Ann"},
                {}, 300000);
            ASSERT_EQ(child.exitCode, 0) << child.errors.toStdString();
            EXPECT_EQ(child.output, QString());
            EXPECT_EQ(
                namesIn(players.dir.path() + QLatin1String(game.names)),
                (std::vector<QString>{roster::placeholderEntry(), roster::makeEntry("Ann", "2")}));
            EXPECT_EQ(fileSize(players.dir.path() + QLatin1String(game.prefix) + "2"),
                      2 * game.reclen);
        }
        // Without this the folder from the environment would still be set in the next case and
        // would win over the setting being tested there.
        qunsetenv("LEXOVA_PLAYER_DIR");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
        EXPECT_EQ(filesUnder(program.root()), before) << "nothing is written under the program";
        EXPECT_TRUE(filesUnder(decoy.dir.path()).isEmpty());
    }
}

}  // namespace
}  // namespace lexova::programtest
