// Saves that fail (a read-only pupils folder, a file-size limit) are reported, the program goes
// on, and nothing saved before is lost. The limits are set for one case and restored after it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <csignal>
#include <cstdio>

#include "ShellTestSupport.h"
#include "records/ProgressFile.h"
#include "roster/Roster.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {
// While it lives, no file may grow beyond the limit; writing past it fails instead of killing us.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }
    bool ok() const { return ok_; }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

QByteArray namesFile(const std::vector<QString>& entries) {
    QByteArray bytes = QByteArray::number(static_cast<int>(entries.size())) + "\r\n";
    for (const QString& e : entries) bytes += e.toUtf8() + "\r\n";
    return bytes;
}

// The same scenario under either restriction: every kind of save fails and is reported.
void saveEverythingAndCheck(const ProgramDirFixture& p, const QByteArray& names,
                            const QByteArray& progress) {
    lexova::testing::RecordingStage* stage = nullptr;
    TestGame w(GameConfig::dabbit(), &stage);
    w.load();
    ModalAnswers answers({Answer::Ok, Answer::Ok, Answer::Yes, Answer::Ok});

    // Add a player: the names file cannot be replaced; the roster keeps the new name.
    w.players().Command1_Click();
    w.players().Combo2()->lineEdit()->setText(QStringLiteral("Dot"));
    w.players().Combo2_KeyDown(13, 0);
    EXPECT_EQ(w.players().Combo1()->count(), 3);
    EXPECT_EQ(w.players().Combo1()->itemText(2), roster::makeEntry("Dot", "3"));

    // A game of player 1: the append fails; the game still ends.
    w.players().Combo1()->setCurrentIndex(0);
    w.plopt_MouseDown(0);
    w.plopt_MouseDown(2);
    EXPECT_EQ(w.running(), 0);
    EXPECT_EQ(w.gamestate(), -11);

    // Delete player 1: the names file cannot be written, so the history stays, and the list
    // shows the players as they are saved (Dot was never saved).
    w.players().Command2_Click();
    std::vector<QString> listed;
    for (int i = 0; i < w.players().Combo1()->count(); ++i)
        listed.push_back(w.players().Combo1()->itemText(i));
    EXPECT_EQ(listed,
              (std::vector<QString>{roster::makeEntry("Ann", "1"), roster::makeEntry("Bob", "2")}));

    ASSERT_EQ(answers.seen.size(), 4u);  // three failures and the delete question
    for (size_t i : {0u, 1u, 3u}) {
        EXPECT_EQ(answers.seen[i].title, QStringLiteral("Lexova"));
        EXPECT_TRUE(answers.seen[i].critical);
        EXPECT_TRUE(answers.seen[i].text.startsWith(QStringLiteral("Unexpected error :")));
        EXPECT_TRUE(answers.seen[i].text.contains(QStringLiteral("could not be saved")));
    }
    EXPECT_EQ(fileBytes(p.path("/pupils/names.txt")), names);
    EXPECT_EQ(fileBytes(p.path("/pupils/1")), progress);
    EXPECT_EQ(records::readProgress(p.path("/pupils/1"), kDabbitReclen).games.size(), 1u);
}

struct Saved {
    Saved() {
        names = namesFile({roster::makeEntry("Ann", "1"), roster::makeEntry("Bob", "2")});
        writeBytes(p.path("/pupils/names.txt"), names);
        GameRecord r;
        r.setWord(0, "food");
        records::appendProgress(p.path("/pupils/1"), kDabbitReclen, r);
        progress = fileBytes(p.path("/pupils/1"));
    }
    ProgramDirFixture p;
    QByteArray names;
    QByteArray progress;
};
}  // namespace

TEST(FailedSaves, ReadOnlyPupilsFolder) {
    Saved saved;
    ASSERT_EQ(chmod(QFile::encodeName(saved.p.root()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(saved.p.path("/pupils")).constData(), 0555), 0);
    {
        AsOrdinaryUser user;
        ASSERT_TRUE(user.ok());
        saveEverythingAndCheck(saved.p, saved.names, saved.progress);
    }
    chmod(QFile::encodeName(saved.p.path("/pupils")).constData(), 0755);
    EXPECT_EQ(fileBytes(saved.p.path("/pupils/names.txt")), saved.names);
    EXPECT_EQ(fileBytes(saved.p.path("/pupils/1")), saved.progress);
}

TEST(FailedSaves, FileSizeLimit) {
    Saved saved;
    {
        // Room for the files as they are, not for what is added, nor for the roster without Ann.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.ok());
        saveEverythingAndCheck(saved.p, saved.names, saved.progress);
    }
    EXPECT_EQ(fileBytes(saved.p.path("/pupils/names.txt")), saved.names);
    EXPECT_EQ(fileBytes(saved.p.path("/pupils/1")), saved.progress);
    // The folder holds no leftovers of the failed writes.
    EXPECT_EQ(QDir(saved.p.path("/pupils")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
