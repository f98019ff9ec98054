/*
 * Checks how finished games are kept in a progress file: a header record with the game count, then
 * one record for each game, all of the same length. The file tests append games or write damaged
 * bytes by hand, then compare the raw bytes with what readProgress makes of them. The count and
 * the file's length may disagree, and the tests fix which of the two is followed. An append must
 * put its game after the last one counted and bring the header up to date.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "ShellTestSupport.h"
#include "records/ProgressFile.h"
#include "runtime/OleDate.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {
// Word slots that are not set read back as five blanks. The times are fixed and 125 seconds apart,
// so the encoded bytes are the same on each run.
GameRecord game(std::vector<std::string> words, int16_t skill, int16_t pauses) {
    GameRecord r;
    for (size_t i = 0; i < words.size(); ++i) r.setWord(static_cast<int>(i), words[i]);
    r.skill = skill;
    r.pauses = pauses;
    r.started = rt::toOleDate(QDateTime(QDate(1998, 5, 4), QTime(15, 7, 0)));
    r.finished = rt::toOleDate(QDateTime(QDate(1998, 5, 4), QTime(15, 9, 5)));
    return r;
}

// The header has the layout of a game record, so the same decoder reads it. The file must hold at
// least one whole record, since only a pointer is handed over.
int16_t headerCount(const QByteArray& file, int reclen) {
    return GameRecord::decode(reinterpret_cast<const uint8_t*>(file.constData()), reclen).gamecount;
}
}  // namespace

// The first append to a new file writes the header as well as the game, so the file is two records
// long: 92 bytes are two of 46, and 120 are two of 60.
TEST(ProgressFile, FirstGamesMatchTheFixturesByteForByte) {
    ProgramDirFixture p;
    const QString trk = p.path("/trk/pupils/trk1");
    ASSERT_EQ(
        records::appendProgress(trk, kTrekkanReclen, game({"that", "chat", "what", "thin"}, 1, 1))
            .status,
        records::AppendStatus::Saved);
    EXPECT_EQ(fileBytes(trk), readHexFixture("trekkan_first_game.hex"));
    EXPECT_EQ(fileBytes(trk).size(), 92);

    GameRecord dab = game({"food", "feel", "peal", "coil"}, 4, 2);
    dab.pairs = {1, 1, 1, 1, 0, 0, 0};
    const QString dabf = p.path("/pupils/1");
    ASSERT_EQ(records::appendProgress(dabf, kDabbitReclen, dab).status,
              records::AppendStatus::Saved);
    EXPECT_EQ(fileBytes(dabf), readHexFixture("dabbit_first_game.hex"));
    EXPECT_EQ(fileBytes(dabf).size(), 120);
}

// A word slot is five bytes wide. Shorter words are filled up with blanks and longer ones lose
// their end, so "chose!" is stored as "chose".
TEST(ProgressFile, WordSlotsArePaddedOrFilledExactly) {
    const struct {
        std::string word;
        std::string slot;
    } cases[] = {{"three", "three"}, {"shy", "shy  "}, {"", "     "}, {"chose!", "chose"}};
    for (const auto& c : cases) {
        GameRecord r;
        r.setWord(2, c.word);
        const std::vector<uint8_t> bytes = r.encode(kTrekkanReclen);
        // Bytes 22 to 26 are the slot of word 2, the one set above.
        EXPECT_EQ(std::string(bytes.begin() + 22, bytes.begin() + 27), c.slot);
    }
}

TEST(ProgressFile, GamesAppendInTheOrderTheyEnded) {
    ProgramDirFixture p;
    for (int reclen : {kTrekkanReclen, kDabbitReclen}) {
        // Each record length gets a file of its own, as nothing in a file could be read properly
        // with two lengths mixed.
        const QString f = p.path("/pupils/") + QString::number(reclen);
        // The loop number is stored as skill and pauses, which makes the order visible when the
        // games are read back.
        for (int16_t i = 0; i < 3; ++i)
            ASSERT_EQ(records::appendProgress(f, reclen, game({}, i, i)).status,
                      records::AppendStatus::Saved);
        const QByteArray bytes = fileBytes(f);
        // Three games and one header make four records, so later appends must not add another
        // header.
        EXPECT_EQ(bytes.size(), 4 * reclen);
        EXPECT_EQ(headerCount(bytes, reclen), 3);
        const records::ReadResult read = records::readProgress(f, reclen);
        ASSERT_EQ(read.games.size(), 3u);
        for (int16_t i = 0; i < 3; ++i) {
            EXPECT_EQ(read.games[static_cast<size_t>(i)].skill, i);
            EXPECT_EQ(read.games[static_cast<size_t>(i)].words[0], "     ");
        }
    }
}

TEST(ProgressFile, HeaderAndFileLengthDisagree) {
    ProgramDirFixture p;
    const QString f = p.path("/trk/pupils/trk3");
    for (int16_t i = 0; i < 2; ++i)
        records::appendProgress(f, kTrekkanReclen, game({"that"}, i, 0));
    QByteArray bytes = fileBytes(f);
    // A count within the file is obeyed, even 0 with two games present. One that is too high gives
    // the two games that are there, and a negative one does the same.
    const struct {
        int16_t header;
        size_t read;
        QByteArray tail;  // bytes after the last whole record
    } cases[] = {{2, 2, ""}, {9, 2, ""}, {1, 1, ""}, {-5, 2, ""}, {0, 0, ""}, {2, 2, "tail"}};
    for (const auto& c : cases) {
        // The count is at bytes 42 and 43, low byte first: 9 is stored as 09 00 and -5 as FB FF.
        // The tail is added only to the written copy, so each case starts from whole records.
        bytes[42] = static_cast<char>(c.header & 0xFF);
        bytes[43] = static_cast<char>((c.header >> 8) & 0xFF);
        writeBytes(f, bytes + c.tail);
        const records::ReadResult read = records::readProgress(f, kTrekkanReclen);
        EXPECT_FALSE(read.error.failed());
        EXPECT_EQ(read.games.size(), c.read) << c.header;
        // What the file says of itself, for a reader that reports damage.
        EXPECT_EQ(read.headerGames, c.header);
        EXPECT_EQ(read.partialRecord, !c.tail.isEmpty()) << c.header;
    }
    // An append after a header that promised too much continues after the games that are there.
    bytes[42] = 9;
    bytes[43] = 0;
    writeBytes(f, bytes);
    ASSERT_EQ(records::appendProgress(f, kTrekkanReclen, game({"chip"}, 4, 0)).status,
              records::AppendStatus::Saved);
    const QByteArray after = fileBytes(f);
    // The new game becomes the third, right after the two present, and the count drops from 9 to
    // 3. Had the 9 been followed, the file would have a gap of seven records.
    EXPECT_EQ(after.size(), 4 * kTrekkanReclen);
    EXPECT_EQ(headerCount(after, kTrekkanReclen), 3);
    EXPECT_EQ(records::readProgress(f, kTrekkanReclen).games.back().words[0], "chip ");
    // A file shorter than one record reads as no games and is rebuilt by the next append.
    writeBytes(f, "junk");
    const records::ReadResult junk = records::readProgress(f, kTrekkanReclen);
    EXPECT_TRUE(junk.games.empty());
    EXPECT_EQ(junk.headerGames, 0);
    EXPECT_TRUE(junk.partialRecord);
    ASSERT_EQ(records::appendProgress(f, kTrekkanReclen, game({"ship"}, 0, 0)).status,
              records::AppendStatus::Saved);
    // The four stray bytes are replaced, not kept in front: what is left is one header and one
    // game.
    EXPECT_EQ(fileBytes(f).size(), 2 * kTrekkanReclen);
}

TEST(ProgressFile, AFullFileRefusesTheAppend) {
    ProgramDirFixture p;
    const QString f = p.path("/trk/pupils/trk4");
    // One record more than the limit, for the header. Games made of zero bytes will do, as only
    // their number matters here.
    QByteArray bytes(static_cast<qsizetype>(records::kMaxGames + 1) * kTrekkanReclen, '\0');
    // FF 7F with the low byte first is 32767, the highest value a signed 16-bit count can hold.
    // One more game would turn it negative.
    bytes[42] = static_cast<char>(0xFF);
    bytes[43] = 0x7F;
    writeBytes(f, bytes);
    EXPECT_EQ(records::readProgress(f, kTrekkanReclen).games.size(), 32767u);
    const records::AppendResult result = records::appendProgress(f, kTrekkanReclen, game({}, 0, 0));
    EXPECT_EQ(result.status, records::AppendStatus::Full);
    EXPECT_EQ(fileBytes(f), bytes);
}
