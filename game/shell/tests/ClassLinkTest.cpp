// The desktop's side of a class folder on a server, without the server: the address a
// PlayerFolder may name, the outbox file that keeps changes across a crash, the link's words for
// the menu, the lock between the link's thread and the windows', and a game window on the
// class folder's copy queueing what it changes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <thread>

#include "ShellTestSupport.h"
#include "classlink/ClassAddress.h"
#include "classlink/ClassLink.h"
#include "classlink/ClassMirror.h"
#include "classlink/ClassPaths.h"
#include "classlink/Outbox.h"
#include "records/ProgressFile.h"
#include "roster/NamesFile.h"
#include "roster/Roster.h"
#include "runtime/FileLock.h"
#include "runtime/ProgramDir.h"

using namespace lexova;
using namespace lexova::classlink;
using namespace lexova::testsupport;

namespace {

TEST(ClassFolderAddress, OnlyHttpsLeavesThisComputer) {
    struct Case {
        const char* value;
        const char* url;      // "" when refused
        const char* problem;  // a part of the message
    };
    const Case cases[] = {
        {"https://school.example/lexova/class/", "https://school.example/lexova/class/", ""},
        {"https://school.example/lexova/class", "https://school.example/lexova/class/", ""},
        {"  http://localhost:8080/lexova/class/ ", "http://localhost:8080/lexova/class/", ""},
        {"http://127.0.0.1/class/", "http://127.0.0.1/class/", ""},
        {"http://school.example/lexova/class/", "", "over https:// only"},
        {"http://127.0.0.2/class/", "", "over https:// only"},
        {"https://teacher:secret@school.example/class/", "", "no ?, # or login"},
        {"https://school.example/class/?x=1", "", "no ?, # or login"},
        {"https://school.example/class/#top", "", "no ?, # or login"},
        {"https://", "", "is not a web address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const ClassAddress address = classFolderAddress(QString::fromUtf8(c.value));
        EXPECT_EQ(address.url.toString(), QString::fromUtf8(c.url));
        EXPECT_TRUE(address.problem.contains(QString::fromUtf8(c.problem)));
        EXPECT_EQ(address.url.isEmpty(), !address.problem.isEmpty());
    }
    EXPECT_TRUE(isWebAddress(QStringLiteral("HTTPS://school.example/")));
    EXPECT_FALSE(isWebAddress(QStringLiteral("/srv/class")));
    EXPECT_FALSE(isWebAddress(QStringLiteral("https-share/class")));
}

TEST(ClassFolderAddress, EachAddressHasACopyOfItsOwn) {
    const QString a = mirrorFolder(QStringLiteral("https://school.example/a/class/"));
    const QString b = mirrorFolder(QStringLiteral("https://school.example/b/class/"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.contains(QStringLiteral("/lexova/class-folders/school.example-")));
    EXPECT_EQ(a, mirrorFolder(QStringLiteral(" https://school.example/a/class")))
        << "one copy of one folder, however its address is written";
}

TEST(ClassPaths, OnlyThePlayerFoldersOwnFiles) {
    struct Case {
        const char* path;
        bool classFile;
    };
    const Case cases[] = {
        {"/pupils/names.txt", true},       {"/pupils/3", true},
        {"/pupils/3.games", true},         {"/trk/pupils/trknames.txt", true},
        {"/trk/pupils/trk12", true},       {"/trk/pupils/trk12.games", true},
        {"/pupils/names.txt.lock", false}, {"/pupils/teacher-password.hash", false},
        {"/pupils/../etc/passwd", false},  {"/pupils/3.games.x", false},
        {"/trk/pupils/12", false},         {"/pupils/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isClassPath(QString::fromUtf8(c.path)), c.classFile) << c.path;
    EXPECT_EQ(playerNumbersIn({QStringLiteral("/pupils/3"), QStringLiteral("/pupils/3.games"),
                               QStringLiteral("/pupils/7.games"), QStringLiteral("/pupils/x")},
                              QStringLiteral("/pupils/")),
              (std::set<long long>{3, 7}));
    const QUrl folder(QStringLiteral("https://school.example/class/"));
    EXPECT_EQ(classUrlOf(folder, QStringLiteral("/trk/pupils/trk4")).toString(),
              QStringLiteral("https://school.example/class/trk/pupils/trk4"));
    EXPECT_THROW(classUrlOf(folder, QStringLiteral("/pupils/../../secret")), std::logic_error);
}

struct OutboxFolder {
    QTemporaryDir dir;
    Outbox outbox{dir.path()};

    WaitingChange game(const char* name) const {
        WaitingChange c;
        c.folder = QStringLiteral("https://school.example/class/");
        c.isGame = true;
        c.name = QString::fromUtf8(name);
        c.number = QStringLiteral("4");
        c.record = QByteArray("\x01\x00\xff record", 10);
        c.detail = "lexova-game\t1\t1\t2027-01-04 09:00:00\tstopped\t\t\t\t\t\r\n";
        return c;
    }
};

TEST(OutboxFile, KeepsTheChangesInOrderAcrossAFreshRead) {
    OutboxFolder f;
    WaitingChange first = f.game("Mia");
    WaitingChange add;
    add.edit = classfolder::RosterEdit::Add;
    add.name = QStringLiteral("Noah");
    add.number = QStringLiteral("5");
    add.typed = QStringLiteral(" Noah ");
    ASSERT_FALSE(f.outbox.queue(first).failed());
    ASSERT_FALSE(f.outbox.queue(add).failed());
    EXPECT_LT(first.key, add.key);

    rt::FileError error;
    const Outbox again(f.dir.path());  // as another copy of the program reads it
    const auto contents = again.read(error);
    ASSERT_TRUE(contents) << error.description.toStdString();
    ASSERT_EQ(contents->waiting.size(), 2u);
    EXPECT_EQ(contents->waiting[0].record, first.record) << "the record's bytes, byte for byte";
    EXPECT_EQ(contents->waiting[0].detail, first.detail);
    EXPECT_EQ(contents->waiting[1].edit, classfolder::RosterEdit::Add);
    EXPECT_EQ(contents->waiting[1].typed, QStringLiteral(" Noah "));
    const OutboxCounts counts = countsOf(*contents);
    EXPECT_EQ(counts.games, 1);
    EXPECT_EQ(counts.changes, 1);

    // Sent: the add's number is the server's from now on; held: kept apart with why.
    ASSERT_FALSE(again.sent(contents->waiting[1], QStringLiteral("9")).failed());
    ASSERT_FALSE(again.hold(contents->waiting[0], QStringLiteral("Mia is gone")).failed());
    const auto after = f.outbox.read(error);
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->waiting.empty());
    ASSERT_EQ(after->held.size(), 1u);
    EXPECT_EQ(after->held[0].why, QStringLiteral("Mia is gone"));
    EXPECT_EQ(f.outbox.finalNumber(*after, GameKind::Trekkan, QStringLiteral("5")),
              QStringLiteral("9"));
    EXPECT_EQ(f.outbox.finalNumber(*after, GameKind::Dabbit, QStringLiteral("5")),
              QStringLiteral("5"));
}

TEST(OutboxFile, ADamagedOutboxIsNeverWrittenOver) {
    OutboxFolder f;
    const QByteArray damaged = "{\"format\":\"lexova-outbox 1\",\"waiting\":[{\"ga";
    writeBytes(f.outbox.path(), damaged);
    WaitingChange c = f.game("Mia");
    const rt::FileError error = f.outbox.queue(c);
    EXPECT_TRUE(error.failed());
    EXPECT_TRUE(error.description.contains(QStringLiteral("damaged")));
    EXPECT_EQ(fileBytes(f.outbox.path()), damaged);
    rt::FileError readError;
    EXPECT_FALSE(f.outbox.first(readError));
    EXPECT_TRUE(readError.failed());
}

TEST(OutboxFile, AWithdrawnChangeIsGone) {
    OutboxFolder f;
    WaitingChange a = f.game("Mia");
    WaitingChange b = f.game("Noah");
    ASSERT_FALSE(f.outbox.queue(a).failed());
    ASSERT_FALSE(f.outbox.queue(b).failed());
    ASSERT_FALSE(f.outbox.withdraw(a.key).failed());
    rt::FileError error;
    const auto next = f.outbox.first(error);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->name, QStringLiteral("Noah"));
}

TEST(OutboxFile, ChangesLeftInTheCopyOfAnotherClassFolderAreToldOf) {
    QTemporaryDir copies;
    const QString here = copies.path() + QStringLiteral("/school.example-aaaa");
    const QString before = copies.path() + QStringLiteral("/old.example-bbbb");
    ASSERT_TRUE(QDir().mkpath(here) && QDir().mkpath(before));
    WaitingChange game;
    game.folder = QStringLiteral("https://old.example/class/");
    game.isGame = true;
    game.name = QStringLiteral("Mia");
    game.number = QStringLiteral("2");
    ASSERT_FALSE(Outbox(before).queue(game).failed());
    WaitingChange mine = game;
    mine.folder = QStringLiteral("https://school.example/class/");
    ASSERT_FALSE(Outbox(here).queue(mine).failed());

    const std::vector<WaitingElsewhere> elsewhere = waitingInOtherCopies(here);
    ASSERT_EQ(elsewhere.size(), 1u) << "the copy's own changes are no other folder's";
    EXPECT_EQ(elsewhere[0].folder, QStringLiteral("https://old.example/class/"));
    EXPECT_EQ(elsewhere[0].counts.games, 1);

    LinkState state;
    state.inStepAt = QStringLiteral("2027-01-04T09:30:00");
    state.elsewhere = elsewhere;
    EXPECT_EQ(menuLine(state),
              QStringLiteral("Class folder: in step; changes wait for another class folder"));
    EXPECT_TRUE(account(state).endsWith(
        QStringLiteral(" 1 game made on this computer still waits for the class folder "
                       "https://old.example/class/: they go there once PlayerFolder names it "
                       "again.")))
        << account(state).toStdString();
}

TEST(ClassLinkWords, TheMenuSaysWhatWaitsAndWhy) {
    LinkState state;
    EXPECT_EQ(menuLine(state), QStringLiteral("Class folder: connecting"));
    state.inStepAt = QStringLiteral("2027-01-04T09:30:00");
    EXPECT_EQ(menuLine(state), QStringLiteral("Class folder: in step"));
    EXPECT_EQ(account(state), QStringLiteral("In step with the class folder at 09:30."));
    state.counts = {2, 1, 0};
    EXPECT_EQ(menuLine(state),
              QStringLiteral("Sending: 2 games and 1 change of a player list are waiting on this "
                             "computer"));
    state.problem = ServerError(ServerError::Kind::Offline, QStringLiteral("unreachable"));
    EXPECT_EQ(menuLine(state),
              QStringLiteral("Offline: 2 games and 1 change of a player list are waiting on this "
                             "computer"));
    state.counts = {1, 0, 1};
    EXPECT_EQ(account(state),
              QStringLiteral("Offline: the class folder cannot be reached. Play goes on; 1 game is "
                             "waiting on this computer and go to the class folder when it is "
                             "back. 1 game or change could not go to the class folder and is kept "
                             "on this computer."));
    state.problem = ServerError(ServerError::Kind::Full, QStringLiteral("no room"));
    EXPECT_EQ(menuLine(state), QStringLiteral("Class folder: no room"));
}

TEST(FileLockAmongThreads, TheLinksThreadAndAWindowTakeTurns) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/names.txt.lock");
    auto held = std::make_unique<rt::FileLock>(path);
    ASSERT_TRUE(held->held());
    bool otherGotIt = true;
    int otherError = 0;
    std::thread([&] {
        const rt::FileLock other(path, rt::FileLock::Wait::No);
        otherGotIt = other.held();
        otherError = other.error().number;
    }).join();
    EXPECT_FALSE(otherGotIt) << "fcntl alone would let a second thread of the program in";
    EXPECT_EQ(otherError, EAGAIN);
    held.reset();
    std::thread([&] { otherGotIt = rt::FileLock(path, rt::FileLock::Wait::No).held(); }).join();
    EXPECT_TRUE(otherGotIt);
}

// A game window whose player folder is a class folder's copy on this computer.
struct OnAClassFolder : ::testing::Test {
    ProgramDirFixture program;
    QTemporaryDir data;
    QString mirror;
    void SetUp() override {
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("LEXOVA_PLAYER_DIR", "http://127.0.0.1:9/lexova/class/");
        mirror = rt::PlayerDir();
        ASSERT_EQ(makeMirrorFolders(mirror), QString());
    }
    void TearDown() override {
        qunsetenv("LEXOVA_PLAYER_DIR");
        qunsetenv("XDG_DATA_HOME");
    }
    std::vector<WaitingChange> waiting() const {
        rt::FileError error;
        const auto contents = Outbox(mirror).read(error);
        return contents ? contents->waiting : std::vector<WaitingChange>{};
    }
};

void playAndStop(TestGame& w) {
    w.plopt_MouseDown(0);
    w.choicelog().offer({"food", "feel", "peal", "coin"});
    w.choicelog().choose(0, "oa", false);
    w.endofgame(2);
}

TEST_F(OnAClassFolder, EveryEditAndGameIsQueuedWithTheBytesSavedHere) {
    lexova::testing::RecordingStage* stage = nullptr;
    TestGame w(GameConfig::dabbit(), &stage);
    w.load();
    EXPECT_TRUE(mirror.startsWith(data.path()));
    playAndStop(w);
    const std::vector<WaitingChange> queued = waiting();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_FALSE(queued[0].isGame);
    EXPECT_EQ(queued[0].edit, classfolder::RosterEdit::First);
    EXPECT_EQ(queued[0].number, QStringLiteral("1"));
    EXPECT_EQ(queued[0].folder, QStringLiteral("http://127.0.0.1:9/lexova/class/"));
    ASSERT_TRUE(queued[1].isGame);
    EXPECT_EQ(queued[1].name, QStringLiteral("?"));
    const QByteArray progress = fileBytes(mirror + QStringLiteral("/pupils/1"));
    EXPECT_EQ(queued[1].record, progress.mid(kDabbitReclen)) << "the record as saved here";
    EXPECT_TRUE(queued[1].detail.contains("\tstopped\tfood feel peal coin\t"));
}

TEST_F(OnAClassFolder, AGameWhoseNumberIsAnotherChildsNowIsKeptForTheClassFolderOnly) {
    lexova::testing::RecordingStage* stage = nullptr;
    TestGame w(GameConfig::dabbit(), &stage);
    w.load();
    playAndStop(w);
    // The copy was brought in step meanwhile (another copy of the program took the class
    // folder's files): number 1 is Zoe's there now, while this window still shows "?".
    writeBytes(
        mirror + QStringLiteral("/pupils/names.txt"),
        "1\r\n" + roster::makeEntry(QStringLiteral("Zoe"), QStringLiteral("1")).toUtf8() + "\r\n");
    const QByteArray zoes = fileBytes(mirror + QStringLiteral("/pupils/1"));
    playAndStop(w);
    EXPECT_EQ(fileBytes(mirror + QStringLiteral("/pupils/1")), zoes) << "nothing given to Zoe";
    const std::vector<WaitingChange> queued = waiting();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_TRUE(queued[2].isGame) << "the game waits for the class folder, which keeps it apart";
    EXPECT_EQ(queued[2].name, QStringLiteral("?"));
}

TEST_F(OnAClassFolder, AnOutboxThatCannotBeWrittenLeavesThePlayerFilesAsTheyWere) {
    lexova::testing::RecordingStage* stage = nullptr;
    TestGame w(GameConfig::dabbit(), &stage);
    w.load();
    const QString names = mirror + QStringLiteral("/pupils/names.txt");
    const QByteArray before = fileBytes(names);
    writeBytes(Outbox(mirror).path(), "not an outbox");
    roster::RosterModel& model = w.roster();
    QString added;
    const roster::RosterChange change = model.add(QStringLiteral("Mia"), added);
    EXPECT_EQ(change.outcome, roster::ChangeOutcome::Failed);
    EXPECT_EQ(fileBytes(names), before) << "no player here that the class folder never hears of";
}

}  // namespace
