// The player files a seeded won game leaves, as the desktop program writes them: the progress
// file of a first game and the report of its player. The browser build is checked against the
// same fixtures (web/tests), so the two programs can never drift apart in what they store and
// show. The games' records come from the seeded traces' last lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "ShellTestSupport.h"
#include "records/ProgressFile.h"
#include "report/ProgressReport.h"

namespace lexova {
namespace {

using testsupport::fileBytes;

// The fixed clock of the browser checks: both the start and the end of the game.
constexpr double kClock = 46000.5;

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(LEXOVA_TRACE_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The record a seeded trace ends with, as the game saves it at the fixed clock.
GameRecord seededRecord(const std::string& game, int reclen) {
    const std::string trace = fixture(game + "-seeded.trace");
    const std::string hex = trace.substr(trace.rfind("bytes ") + 6, static_cast<size_t>(reclen) * 2);
    const QByteArray bytes = QByteArray::fromHex(QByteArray::fromStdString(hex));
    GameRecord record = GameRecord::decode(reinterpret_cast<const uint8_t*>(bytes.constData()), reclen);
    record.started = kClock;
    record.finished = kClock;
    record.gamecount = 0;
    return record;
}

struct SeededGame {
    const char* name;
    GameKind kind;
    int reclen;
    const std::vector<std::string>& (*words)();
};

class SeededGameFiles : public ::testing::TestWithParam<SeededGame> {};

TEST_P(SeededGameFiles, ProgressFileAndReportAreTheFixtures) {
    const SeededGame& g = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1"));
    ASSERT_EQ(records::appendProgress(path, g.reclen, seededRecord(g.name, g.reclen)).status,
              records::AppendStatus::Saved);
    EXPECT_EQ(fileBytes(path).toHex().toStdString() + "\n",
              fixture(std::string(g.name) + "-seeded.progress"));

    report::ReportInput in;
    in.kind = g.kind;
    in.playername = QStringLiteral("Ann");
    in.games = records::readProgress(path, g.reclen).games;
    const std::string wordtext = testsupport::wordtextOf(g.words());
    in.wordtext = wordtext;
    in.wordcount = static_cast<int>(wordtext.size() / 6);
    in.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_EQ(report::buildReport(in).toUtf8().toStdString(),
              fixture(std::string(g.name) + "-seeded.report"));
}

INSTANTIATE_TEST_SUITE_P(
    BothGames, SeededGameFiles,
    ::testing::Values(SeededGame{"trekkan", GameKind::Trekkan, kTrekkanReclen,
                                 testsupport::trekkanWords},
                      SeededGame{"dabbit", GameKind::Dabbit, kDabbitReclen,
                                 testsupport::dabbitWords}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexova
