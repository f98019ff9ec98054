#pragma once
// Scenarios that must run in a process of their own (under a file-size limit, as another user):
// the test starts its own program again with "--child <name> <args...>" and the process limits it
// needs, and main runs the registered scenario instead of the tests. What the child prints on
// standard output is its answer to the parent.

#include <QProcess>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace lexova::programtest {

using ChildScenario = std::function<int(const QStringList& args)>;

// Registers a scenario; returns true so that it can initialise a static.
bool registerChild(const char* name, ChildScenario scenario);
// When the command line asks for a child scenario, runs it and returns its exit code.
std::optional<int> runChildIfAsked(int argc, char** argv);

struct ChildResult {
    bool exitedNormally = false;
    int exitCode = -1;
    QString output;
    QString errors;
};
// Starts scenario `name` in a new process of this program and returns at once; the caller reads
// its output and waits for it.
void startChild(QProcess& child, const char* name, const QStringList& args);

// Runs scenario `name` in a new process of this program; `limit` runs in the child before the
// program starts (after fork, before exec).
ChildResult runChild(const char* name, const QStringList& args, std::function<void()> limit,
                     int timeoutMs);
// Runs scenario `name` in several processes at the same time, one for each argument list.
std::vector<ChildResult> runChildrenAtOnce(const char* name, const std::vector<QStringList>& args,
                                           int timeoutMs);

}  // namespace lexova::programtest
