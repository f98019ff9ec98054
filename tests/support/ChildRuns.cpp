/*
 * Runs named scenarios in fresh processes of the same executable. The parent passes a flag, a name
 * and arguments on the command line. The child finds that name in its own copy of the map and
 * turns the scenario's return value into an exit code. Registration must therefore happen in both
 * processes before runChildIfAsked is called.
 */
#include "ChildRuns.h"

#include <QCoreApplication>
#include <map>
#include <memory>
#include <string>

namespace lexova::programtest {

namespace {
std::map<std::string, ChildScenario>& scenarios() {
    // Built on first use, so static initialisers in other source files can register in whatever
    // order they run.
    static std::map<std::string, ChildScenario> all;
    return all;
}
constexpr char kChildFlag[] = "--child";
}  // namespace

bool registerChild(const char* name, ChildScenario scenario) {
    scenarios()[name] = std::move(scenario);
    return true;
}

std::optional<int> runChildIfAsked(int argc, char** argv) {
    // The flag without a name counts as no request. With "--child name a b", argc is 5 and the
    // scenario receives a and b.
    if (argc < 3 || std::string(argv[1]) != kChildFlag) return std::nullopt;
    const auto it = scenarios().find(argv[2]);
    // An unknown name still yields an exit code, so the caller does not take the process for an
    // ordinary test run.
    if (it == scenarios().end()) return 2;
    QStringList args;
    for (int i = 3; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    return it->second(args);
}

void startChild(QProcess& child, const char* name, const QStringList& args) {
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(QStringList{QLatin1String(kChildFlag), QLatin1String(name)} + args);
    child.start();
}

namespace {
ChildResult finishChild(QProcess& child, int timeoutMs) {
    ChildResult result;
    // After a kill the result keeps its defaults, exitedNormally false and exitCode -1.
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        result.errors = QStringLiteral("the child did not finish in time");
        return result;
    }
    result.exitedNormally = child.exitStatus() == QProcess::NormalExit;
    result.exitCode = child.exitCode();
    result.output = QString::fromUtf8(child.readAllStandardOutput());
    result.errors = QString::fromUtf8(child.readAllStandardError());
    return result;
}
}  // namespace

ChildResult runChild(const char* name, const QStringList& args, std::function<void()> limit,
                     int timeoutMs) {
    QProcess child;
    if (limit) child.setChildProcessModifier(std::move(limit));
    startChild(child, name, args);
    return finishChild(child, timeoutMs);
}

std::vector<ChildResult> runChildrenAtOnce(const char* name, const std::vector<QStringList>& args,
                                           int timeoutMs) {
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QStringList& a : args) {
        children.push_back(std::make_unique<QProcess>());
        startChild(*children.back(), name, a);
    }
    std::vector<ChildResult> results;
    // All children are already running here, and results keep the order of args. The timeout
    // starts anew for each wait, so three children at 1000 ms may take about 3000 ms.
    for (const auto& child : children) results.push_back(finishChild(*child, timeoutMs));
    return results;
}

}  // namespace lexova::programtest
