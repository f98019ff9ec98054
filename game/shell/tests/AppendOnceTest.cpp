// A game sent to a class folder again (its reply was lost, or only one of its two files was
// written) is added once, at its own place.
#include <gtest/gtest.h>

#include "records/AppendOnce.h"
#include "records/ProgressBytes.h"

namespace lexova::records {
namespace {

constexpr int kReclen = 60;

std::string recordOf(double started, int16_t errors) {
    GameRecord game;
    game.started = started;
    game.finished = started + 0.001;
    game.errors = errors;
    game.setWord(0, "ship");
    const std::vector<uint8_t> bytes = game.encode(kReclen);
    return {bytes.begin(), bytes.end()};
}

GameDetail detailOf(double started) {
    GameDetail detail;
    detail.started = startText(started);
    detail.end = GameEnd::Won;
    detail.offered = {"ship", "chat", "with", "whip"};
    detail.choices = {{0, "sh", true, 12}};
    return detail;
}

struct Files {
    std::string progress, details;
};

// Applies an append's writes, as the sender does.
void write(Files& files, const AppendOnce& append) {
    if (append.progress) files.progress = *append.progress;
    if (append.details) files.details = *append.details;
}

long long gamesIn(const Files& files) {
    return static_cast<long long>(parseProgress(files.progress, kReclen).games.size());
}

TEST(AppendOnce, AGameSentAgainIsAddedOnce) {
    const double a = 46000.5, b = 46000.6;
    Files files;
    const AppendOnce first = appendOnce("", "", kReclen, recordOf(a, 1), detailOf(a));
    ASSERT_EQ(first.outcome, AppendOnceOutcome::Added);
    ASSERT_TRUE(first.progress && first.details);
    EXPECT_EQ(first.place, 1);
    write(files, first);

    // The reply was lost: the same game sent again, naming the place it was written at, writes
    // nothing.
    const AppendOnce again =
        appendOnce(files.progress, files.details, kReclen, recordOf(a, 1), detailOf(a), 1);
    EXPECT_EQ(again.outcome, AppendOnceOutcome::Added);
    EXPECT_FALSE(again.progress);
    EXPECT_FALSE(again.details);
    EXPECT_EQ(again.place, 1);

    // Another device added a game behind it meanwhile: the first game is still found.
    write(files, appendOnce(files.progress, files.details, kReclen, recordOf(b, 0), detailOf(b)));
    const AppendOnce late =
        appendOnce(files.progress, files.details, kReclen, recordOf(a, 1), detailOf(a), 1);
    EXPECT_FALSE(late.progress);
    EXPECT_FALSE(late.details);
    EXPECT_EQ(gamesIn(files), 2);
    EXPECT_EQ(parseDetails(files.details).games.size(), 2U);

    // A send that did not go through: its place holds another game, so it is added behind.
    const AppendOnce missed =
        appendOnce(files.progress, files.details, kReclen, recordOf(a, 2), detailOf(a), 1);
    ASSERT_TRUE(missed.progress && missed.details);
    EXPECT_EQ(missed.place, 3);
}

TEST(AppendOnce, TwoGamesAlikeToTheByteAreTwoGames) {
    // Play and Stop twice within one second: the same record twice.
    const double a = 46000.5;
    Files files;
    write(files, appendOnce("", "", kReclen, recordOf(a, 0), detailOf(a)));
    const AppendOnce second =
        appendOnce(files.progress, files.details, kReclen, recordOf(a, 0), detailOf(a));
    ASSERT_TRUE(second.progress && second.details);
    EXPECT_EQ(second.place, 2);
    write(files, second);
    EXPECT_EQ(gamesIn(files), 2);
    const DetailContents lines = parseDetails(files.details);
    ASSERT_EQ(lines.games.size(), 2U);
    EXPECT_EQ(lines.games[1].game, 2);
}

TEST(AppendOnce, TheFileThatMissesTheGameIsTheOneWritten) {
    const double a = 46000.5;
    const AppendOnce first = appendOnce("", "", kReclen, recordOf(a, 0), detailOf(a));

    // Only the progress file was written before the connection broke.
    const AppendOnce detailsOnly =
        appendOnce(*first.progress, "", kReclen, recordOf(a, 0), detailOf(a), 1);
    EXPECT_FALSE(detailsOnly.progress);
    ASSERT_TRUE(detailsOnly.details);
    EXPECT_EQ(*detailsOnly.details, *first.details);

    // A detail file that a crash left in the middle of a line keeps the new line whole.
    const AppendOnce afterCrash =
        appendOnce("", "lexova-game\t1\t20", kReclen, recordOf(a, 0), detailOf(a));
    ASSERT_TRUE(afterCrash.details);
    EXPECT_EQ(*afterCrash.details, "lexova-game\t1\t20\r\n" + *first.details);
}

TEST(AppendOnce, AFullFileAndAWrongRecordAreRefused) {
    const double a = 46000.5;
    EXPECT_EQ(appendOnce("", "", kReclen, recordOf(a, 0).substr(1), detailOf(a)).outcome,
              AppendOnceOutcome::Invalid);

    std::string full;
    for (int i = 0; i < kMaxGames; ++i)
        ASSERT_EQ(appendedProgress(full, kReclen, GameRecord{}), AppendOutcome::Appended);
    const AppendOnce refused = appendOnce(full, "", kReclen, recordOf(a, 0), detailOf(a));
    EXPECT_EQ(refused.outcome, AppendOnceOutcome::Full);
    EXPECT_FALSE(refused.progress);
    EXPECT_FALSE(refused.details);
}

}  // namespace
}  // namespace lexova::records
