#pragma once
// Runs the registered benchmarks with the console reporter and then prints, for each pair of
// names given, the ratio of their mean CPU times per iteration (steadier than wall time on a
// shared machine).

#include <string>
#include <utility>
#include <vector>

namespace kinemo::bench {

using RatioPair = std::pair<std::string, std::string>;  // ours, theirs
int RunAndPrintRatios(int argc, char** argv, const std::vector<RatioPair>& ratios);

}  // namespace kinemo::bench
