// A thousand games with random clicks, seeded, through the menu, the real windows and the real
// control: sessions of games in one window, random skill, player, clicks on the pieces and
// anywhere on the stage, pauses, stops and windows closed in the middle of a game. Each game is
// fast-forwarded: a game that has not ended after its share of ticks is stopped. Nothing may
// crash or leak (the suite also runs under ASan and UBSan), and after every game the player's
// progress file holds exactly one record more than before, behind its header.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <map>
#include <random>

#include "LiveStage.h"
#include "ModalAnswers.h"
#include "Players.h"
#include "ProgramUnderTest.h"
#include "Progress.h"
#include "dabbit/window/Dabform.h"
#include "trekkan/game/TrekkanStates.h"
#include "roster/Roster.h"
#include "runtime/Files.h"
#include "trekkan/window/Trkform.h"

namespace lexova::programtest {
namespace {

// The clicks are seeded (LEXOVA_SOAK_SEED picks another seed); the games draw their words from
// the clock as ever, so two runs still differ in the words they meet.
unsigned soakSeed() {
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("LEXOVA_SOAK_SEED").toUInt(&ok);
    return ok ? seed : 20240611u;
}
constexpr int kGames = 1000;
const QString kNumbers[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7")};

class Soak {
  public:
    explicit Soak(ProgramUnderTest& program) : program_(program), random_(soakSeed()) {
        const std::vector<QString> entries{roster::makeEntry(QStringLiteral("Ann"), kNumbers[0]),
                                           roster::makeEntry(QStringLiteral("Bob"), kNumbers[1]),
                                           roster::makeEntry(QStringLiteral("Cy"), kNumbers[2])};
        for (const char* names : {"/pupils/names.txt", "/trk/pupils/trknames.txt"})
            rt::writeLines(program.path(QLatin1String(names)), roster::namesFileLines(entries));
    }

    // One window session: opens a game, plays several games in it, closes it.
    void session(int game) {
        w_ = program_.open(game);
        ASSERT_NE(w_, nullptr);
        LiveStage stage(*w_);
        ASSERT_TRUE(stage.ok());
        stage_ = &stage;
        trekkan_ = game == 0;
        prefix_ = program_.path(trekkan_ ? QStringLiteral("/trk/pupils/trk")
                                         : QStringLiteral("/pupils/"));
        reclen_ = trekkan_ ? kTrekkanReclen : kDabbitReclen;
        stage.tickWhile([this] { return w_->gamestate() == trekkan::State::kOpening; }, 100);
        const int games = pick(5, 40);
        for (int i = 0; i < games && played < kGames; ++i) {
            const bool closed = playOne();
            if (::testing::Test::HasFatalFailure() || closed) break;
        }
        ticks_ += stage.fired();
        program_.closeGame();
        stage_ = nullptr;
        w_ = nullptr;
        // Closing the window, in a game or not, writes nothing.
        for (const auto& [file, n] : recorded_) {
            if (file.startsWith(prefix_) && n > 0) {
                EXPECT_EQ(fileSize(file), static_cast<qint64>(n + 1) * reclen_)
                    << file.toStdString();
            }
        }
    }

    int ticks() const { return ticks_; }
    int played = 0;
    int won = 0;
    int ended = 0;  // won or lost, not stopped
    int abandoned = 0;

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // Plays one game; true when the window was closed in the middle of it.
    bool playOne() {
        const int player = pick(0, 2);
        w_->players().Combo1()->setCurrentIndex(player);
        QTest::mouseClick(w_->options().opt(pick(0, 4)), Qt::LeftButton);
        if (chance(0.05)) report(player);
        const QString file = prefix_ + kNumbers[player];
        pressPlayBar(*w_, 0);
        EXPECT_EQ(w_->running(), 1);

        // Most games are short and end by Stop; some run long enough to be lost on time, and a
        // few are played by a child who knows every answer, so that games are also won.
        if (chance(0.015)) {
            playRight();
        } else if (randomClicks(chance(0.03) ? 3000 : pick(20, 250))) {
            ++abandoned;
            ++played;
            return true;  // closed in the middle of the game: nothing is recorded
        }
        if (w_->running() == 1)
            pressPlayBar(*w_, 2);
        else
            ++ended;
        if (wordsMade() == 4) ++won;
        ++played;
        const int n = ++recorded_[file];
        EXPECT_EQ(fileSize(file), static_cast<qint64>(n + 1) * reclen_)
            << "game " << played << ", " << file.toStdString();
        return false;
    }

    // Random ticks, clicks and pauses until the game ends or `budget` ticks have passed; true
    // when the child closes the window instead.
    bool randomClicks(int budget) {
        const int start = stage_->fired();
        while (w_->running() == 1 && stage_->fired() - start < budget) {
            const int action = pick(0, 99);
            if (action < 70) {
                stage_->tickWhile([this] { return w_->running() == 1; }, pick(1, 40));
            } else if (action < 94) {
                stage_->click(chance(0.7) ? aPiece() : QPoint(pick(0, 799), pick(0, 599)),
                              chance(0.9) ? Qt::LeftButton : Qt::RightButton);
            } else if (action < 98) {
                pressPlayBar(*w_, 1);
                stage_->tickWhile([] { return true; }, pick(0, 30));
                pressPlayBar(*w_, 0);
            } else if (action < 99) {
                (void)stage_->frame();  // a paint of the whole stage
            } else if (chance(0.1)) {
                return true;
            }
        }
        return false;
    }

    void playRight() {
        if (trekkan_)
            EXPECT_TRUE(playTrekkanWords(*static_cast<Trkform*>(w_), *stage_, 4));
        else
            EXPECT_GT(playDabbitWords(*static_cast<Dabform*>(w_), *stage_, 4), 0);
        stage_->tickWhile([this] { return w_->running() == 1; }, 1000);  // the dance
    }

    int wordsMade() const {
        return trekkan_ ? static_cast<int>(static_cast<Trkform*>(w_)->game().wordno)
                        : static_cast<Dabform*>(w_)->game().wordsdone;
    }

    // Somewhere a child would aim: a block in Trekkan, a tile or a rung in Dabbit.
    QPoint aPiece() {
        if (trekkan_) {
            const trekkan::Block& b = static_cast<Trkform*>(w_)->game().blocks[pick(0, 3)];
            return QPoint(b.x + 16 + pick(0, 86), b.y + pick(0, 43));
        }
        const dabbit::DabbitGame& g = static_cast<Dabform*>(w_)->game();
        if (chance(0.5)) {
            const int i = pick(0, 6);
            return QPoint(g.tiles[i].x + pick(0, 43), g.tiles[i].y + pick(0, 30));
        }
        const int r = pick(0, 3);
        return QPoint(g.rungx[r] + pick(0, 43), g.rungy[r] + pick(0, 30));
    }

    // The report of the chosen player lists as many games as the file holds.
    void report(int player) {
        ModalAnswers answers;
        QTest::mouseClick(w_->options().repcom(), Qt::LeftButton);
        ASSERT_EQ(answers.seen.size(), 1u);
        const int games = recorded_[prefix_ + kNumbers[player]];
        if (games == 0) {
            EXPECT_TRUE(answers.seen[0].text.startsWith(QStringLiteral("Sorry, there is no")));
            return;
        }
        const QStringList lines = answers.seen[0].text.split(QLatin1Char('\n'));
        ASSERT_GT(lines.size(), 3 + games);
        EXPECT_TRUE(lines[3 + games].isEmpty()) << "one line per recorded game";
    }

    ProgramUnderTest& program_;
    std::mt19937 random_;
    GameWindow* w_ = nullptr;
    LiveStage* stage_ = nullptr;
    bool trekkan_ = true;
    QString prefix_;
    int reclen_ = 0;
    std::map<QString, int> recorded_;
    int ticks_ = 0;
};

TEST(Soak, AThousandGamesWithRandomClicks) {
    ProgramUnderTest program(QStringLiteral(LEXOVA_PROGRAM_DIR));
    ASSERT_TRUE(program.problem().isEmpty()) << program.problem().toStdString();
    Soak soak(program);
    for (int session = 0; soak.played < kGames; ++session) {
        soak.session(session % 2);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(soak.played, kGames);
    std::printf(
        "soak: seed %u, %d games, %d ended by winning or losing (%d won), %d abandoned, "
        "%d ticks\n",
        soakSeed(), soak.played, soak.ended, soak.won, soak.abandoned, soak.ticks());
    EXPECT_GT(soak.ended, 0);
    EXPECT_GT(soak.abandoned, 0);
}

}  // namespace
}  // namespace lexova::programtest
