// classview-perf: how long a big school takes to open in the teacher's view. It makes a player
// folder of 40 players with 1000 recorded games each, for both games, and measures reading the
// class, filling the class table (summaries included), the CSV export and the opening of the
// Class Progress window. It prints; it judges nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "ClassData.h"
#include "ClassTableModel.h"
#include "roster/Roster.h"
#include "runtime/Files.h"
#include "runtime/OleDate.h"
#include "window/ClassProgressWindow.h"

namespace {

using namespace lexova;
using namespace lexova::classview;

constexpr int kPlayers = 40;
constexpr int kGamesEach = 1000;

QString folder;

QByteArray bytesOf(const GameRecord& r, int reclen) {
    const std::vector<uint8_t> bytes = r.encode(reclen);
    return {reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())};
}

// A player's whole progress file in one write: the header, then every game.
bool writeProgress(const QString& path, int reclen, GameKind kind, std::mt19937& random) {
    const Vocabulary& words = vocabulary(kind);
    GameRecord header = GameRecord::emptyHeader();
    header.gamecount = kGamesEach;
    QByteArray file = bytesOf(header, reclen);
    double start = rt::toOleDate(QDateTime(QDate(2025, 9, 1), QTime(9, 0)));
    for (int g = 0; g < kGamesEach; ++g) {
        GameRecord r;
        r.started = start;
        r.finished = start + double(30 + random() % 300) / 86400;
        r.skill = int16_t(random() % 5);
        const int made = int(random() % 5);
        for (int w = 0; w < made; ++w)
            r.setWord(w, words.words[random() % words.words.size()].word);
        r.errors = int16_t(random() % 3);
        r.pauses = int16_t(random() % 2);
        if (kind == GameKind::Dabbit) r.pairs = {1, 1, 0, 1, 0, 0, 1};
        file += bytesOf(r, reclen);
        start += 0.3;
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

bool makeSchool(const QString& root) {
    std::mt19937 random(17);
    for (const GameConfig& game : {GameConfig::trekkan(), GameConfig::dabbit()}) {
        if (!QDir().mkpath(QFileInfo(root + QString::fromStdString(game.namesFile)).path())) return false;
        std::vector<QString> entries;
        for (int p = 1; p <= kPlayers; ++p) {
            entries.push_back(
                roster::makeEntry(QStringLiteral("Pupil %1").arg(p), QString::number(p)));
            if (!writeProgress(root + QString::fromStdString(game.pupilPrefix) + QString::number(p), game.reclen, game.kind,
                               random))
                return false;
        }
        if (rt::writeLines(root + QString::fromStdString(game.namesFile), roster::namesFileLines(entries)).failed())
            return false;
    }
    return true;
}

void ReadClass(benchmark::State& state) {
    const auto kind = GameKind(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(readClass(kind, folder));
}

void FillClassTable(benchmark::State& state) {
    const ClassRoster roster = readClass(GameKind(state.range(0)), folder);
    ClassTableModel model;
    for (auto _ : state) model.setRoster(roster);
}

// What the teacher waits for: both games' classes read and both tables filled.
void OpenBothTables(benchmark::State& state) {
    for (auto _ : state) {
        ClassTableModel trekkan;
        ClassTableModel dabbit;
        trekkan.setRoster(readClass(GameKind::Trekkan, folder));
        dabbit.setRoster(readClass(GameKind::Dabbit, folder));
        benchmark::DoNotOptimize(trekkan.rowCount() + dabbit.rowCount());
    }
}

// The teacher's wait in the window: from constructing it to its first tab filled (both games'
// classes read, both tables, their per-sound charts).
void OpenClassProgressWindow(benchmark::State& state) {
    for (auto _ : state) {
        ClassProgressWindow window(folder);
        benchmark::DoNotOptimize(window.currentTab().proxy().rowCount());
    }
}

void GroupReachOfClass(benchmark::State& state) {
    const ClassRoster roster = readClass(GameKind(state.range(0)), folder);
    for (auto _ : state) benchmark::DoNotOptimize(groupReach(vocabulary(roster.kind), roster));
}

void ExportBothGames(benchmark::State& state) {
    const ClassRoster trekkan = readClass(GameKind::Trekkan, folder);
    const ClassRoster dabbit = readClass(GameKind::Dabbit, folder);
    for (auto _ : state) benchmark::DoNotOptimize(exportCsv(trekkan, dabbit));
}

const auto kGameNames = [](benchmark::internal::Benchmark* b) {
    b->ArgName("game")->Arg(int(GameKind::Trekkan))->Arg(int(GameKind::Dabbit));
    b->Unit(benchmark::kMillisecond);
};

BENCHMARK(ReadClass)->Apply(kGameNames);
BENCHMARK(FillClassTable)->Apply(kGameNames);
BENCHMARK(GroupReachOfClass)->Apply(kGameNames);
BENCHMARK(OpenBothTables)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportBothGames)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenClassProgressWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QTemporaryDir school;
    folder = school.path();
    if (!school.isValid() || !makeSchool(folder)) {
        std::fprintf(stderr, "classview-perf: cannot make the player folder in %s\n",
                     qPrintable(folder));
        return 1;
    }
    std::printf("A school of %d players x %d games, for each game (game 0 Trekkan, 1 Dabbit):\n",
                kPlayers, kGamesEach);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
