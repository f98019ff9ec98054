/*
 * Records the CPU time per iteration of each benchmark while the console reporter prints as usual,
 * then looks up the requested pairs by name and prints their ratios.
 */
#include "BenchReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace kinemo::bench {

namespace {

class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                // The accumulated time covers all iterations, hence the division. With repeated
                // runs of one function the last one stays.
                seconds[run.run_name.function_name] =
                    run.cpu_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int RunAndPrintRatios(int argc, char** argv, const std::vector<RatioPair>& ratios) {
    // Takes the library's own flags out of argv.
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const auto& [ours, theirs] : ratios) {
        const auto a = reporter.seconds.find(ours), b = reporter.seconds.find(theirs);
        // A pair is skipped when either name has no result, for example when a filter left it out.
        if (a != reporter.seconds.end() && b != reporter.seconds.end()) {
            std::printf("ratio %-28s / %-28s = %.3f  (%.1f us / %.1f us)\n", ours.c_str(),
                        theirs.c_str(), a->second / b->second, a->second * 1e6, b->second * 1e6);
        }
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace kinemo::bench
