// classview-perf: how long a big school takes to open in the teacher's view. It makes a player
// folder of 40 players with 1000 recorded games each, every one with its detail line, for both
// games, and measures reading the class, filling the class table (summaries and reasons for
// attention included), the children × sounds grid, the CSV exports and the opening of the Class
// Progress window. It prints; it judges nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "ClassData.h"
#include "ClassTableModel.h"
#include "SchoolYear.h"
#include "SoundGridModel.h"
#include "runtime/OleCalendar.h"
#include "window/ClassProgressWindow.h"

namespace {

using namespace lexova;
using namespace lexova::classview;

constexpr int kPlayers = 40;
constexpr int kGamesEach = 1000;

QString folder;

bool makeSchool(const QString& root) {
    for (const GameKind kind : {GameKind::Trekkan, GameKind::Dabbit})
        if (!testing::writePupils(root, testing::schoolYear(kind, {kPlayers, kGamesEach, 17})))
            return false;
    return true;
}

// The school's last day: who needs attention is worked out for it.
const long long kToday = figures::dayOf(plain::oleDate({2026, 7, 17, 12, 0, 0, 0}));

void ReadClass(benchmark::State& state) {
    const auto kind = GameKind(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(readClass(kind, folder));
}

void FillClassTable(benchmark::State& state) {
    const ClassRoster roster = readClass(GameKind(state.range(0)), folder);
    ClassTableModel model;
    for (auto _ : state) model.setRoster(roster, {}, kToday);
}

// What the teacher waits for: both games' classes read and both tables filled.
void OpenBothTables(benchmark::State& state) {
    for (auto _ : state) {
        ClassTableModel trekkan;
        ClassTableModel dabbit;
        trekkan.setRoster(readClass(GameKind::Trekkan, folder), {}, kToday);
        dabbit.setRoster(readClass(GameKind::Dabbit, folder), {}, kToday);
        benchmark::DoNotOptimize(trekkan.rowCount() + dabbit.rowCount());
    }
}

// The teacher's wait in the window: from constructing it to its first tab filled (both games'
// classes read, both tables, their grids, confusions and weekly charts).
void OpenClassProgressWindow(benchmark::State& state) {
    for (auto _ : state) {
        ClassProgressWindow window(folder);
        benchmark::DoNotOptimize(window.currentTab().proxy().rowCount());
    }
}

void SoundGridOfClass(benchmark::State& state) {
    ClassTableModel model;
    model.setRoster(readClass(GameKind(state.range(0)), folder), {}, kToday);
    SoundGridModel grid;
    for (auto _ : state) {
        grid.setClass(model);
        benchmark::DoNotOptimize(grid.rowCount());
    }
}

void ConfusionsAndTrendOfClass(benchmark::State& state) {
    const ClassRoster roster = readClass(GameKind(state.range(0)), folder);
    const Vocabulary& words = vocabulary(roster.kind);
    for (auto _ : state) {
        benchmark::DoNotOptimize(figures::confusions(words, roster));
        benchmark::DoNotOptimize(figures::weeklyTrend(words, roster));
    }
}

void ExportBothGames(benchmark::State& state) {
    const ClassRoster trekkan = readClass(GameKind::Trekkan, folder);
    const ClassRoster dabbit = readClass(GameKind::Dabbit, folder);
    for (auto _ : state) benchmark::DoNotOptimize(exportCsv(trekkan, dabbit));
}

// What `lexova --export-csv` does: both classes read, then the CSV.
void ReadAndExportBothGames(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            exportCsv(readClass(GameKind::Trekkan, folder), readClass(GameKind::Dabbit, folder)));
}

void ExportEveryChoice(benchmark::State& state) {
    const ClassRoster trekkan = readClass(GameKind::Trekkan, folder);
    const ClassRoster dabbit = readClass(GameKind::Dabbit, folder);
    for (auto _ : state) benchmark::DoNotOptimize(exportChoicesCsv(trekkan, dabbit));
}

const auto kGameNames = [](benchmark::internal::Benchmark* b) {
    b->ArgName("game")->Arg(int(GameKind::Trekkan))->Arg(int(GameKind::Dabbit));
    b->Unit(benchmark::kMillisecond);
};

BENCHMARK(ReadClass)->Apply(kGameNames);
BENCHMARK(FillClassTable)->Apply(kGameNames);
BENCHMARK(SoundGridOfClass)->Apply(kGameNames);
BENCHMARK(ConfusionsAndTrendOfClass)->Apply(kGameNames);
BENCHMARK(OpenBothTables)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportBothGames)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndExportBothGames)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportEveryChoice)->Unit(benchmark::kMillisecond);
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
