// The command line through the real lexova program, in an environment without a display.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "ClassFixture.h"

using namespace lexova::classview;

namespace {
// An exit code of -1 means the program did not finish by itself. It fails the checks for 0 as well
// as those for a code above 0, so a crash or a hang can't pass as a success or as a refusal.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end and collects both output streams. A program that doesn't start or
// takes longer than a minute gives the default ProgramRun, with -1 and no output.
ProgramRun runLexova(const QStringList& args, const QString& playerDir) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Taken out so that a display or platform setting of the machine running the tests can't help
    // the program along.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(display);
    env.insert("LEXOVA_PLAYER_DIR", playerDir);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LEXOVA_PROGRAM_DIR "/lexova"), args);
    ProgramRun run;
    if (!program.waitForFinished(60000)) {
        program.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        program.waitForFinished();
        return run;
    }
    // QProcess gives a meaningful exit code only after a normal exit.
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
}

// A file that can't be opened reads as empty, so a missing export shows up as a failed comparison
// with the expected CSV.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// Damaged player files are no failure: the exit code stays 0, the CSV is complete as far as the
// files go, and the damage is told on standard error, apart from the exported bytes.
TEST(ExportCommand, WritesTheClassToAFileOrToStandardOutput) {
    const fixtures::ClassFolder folder;
    ASSERT_TRUE(folder.ok());
    const QTemporaryDir out;
    const QString file = out.filePath("class.csv");

    const ProgramRun toFile = runLexova({"--export-csv", file}, folder.root());
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
    EXPECT_EQ(fileBytes(file), fixtures::expectedCsv());
    EXPECT_TRUE(toFile.out.isEmpty());
    // What could not be read is said, and exported as far as it could be read.
    EXPECT_TRUE(toFile.err.contains("Dabbit, Dan: ")) << toFile.err.toStdString();

    const ProgramRun toStdout = runLexova({"--export-csv", "-"}, folder.root());
    EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err.toStdString();
    EXPECT_EQ(toStdout.out, fixtures::expectedCsv());
    // The dash stands for standard output and must not end up as a file name in the working
    // directory.
    EXPECT_FALSE(QFile::exists("-"));
}

TEST(ExportCommand, RefusesWhatItCannotDoWithOneClearLine) {
    const QTemporaryDir players;  // no damage to report besides the error
    const QTemporaryDir out;
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--export-csv", out.filePath("no-such-folder/class.csv")}, "cannot write"},
        {{"--export-csv", out.path()}, "cannot write"},  // a folder
        {{"--export-csv"}, "Missing value after '--export-csv'"},
        {{"--export-csv=" + out.filePath("a.csv"), "--colour"}, "Unknown option 'colour'"},
        {{"class.csv"}, "unexpected argument 'class.csv'"},
    };
    // Every refusal has to give a code above 0, one line on standard error beginning with the
    // program's name, and nothing on standard output. The case with "--colour" also names a
    // writable file, so the check of the folder after the loop proves that a bad option stops the
    // export before a.csv is made.
    for (const auto& c : cases) {
        const ProgramRun run = runLexova(c.args, players.path());
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_GT(run.exitCode, 0) << what;
        EXPECT_TRUE(run.err.startsWith("lexova: ")) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << what << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << what;
    }
    // Nothing half-written was left behind.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// Both answers go to standard output with code 0, even with an empty player folder. The version is
// compared whole, line end included.
TEST(ExportCommand, HelpListsEveryOptionAndVersionNamesTheRelease) {
    const QTemporaryDir empty;
    const ProgramRun help = runLexova({"--help"}, empty.path());
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--export-csv <FILE>", "--help", "--version"})
        EXPECT_TRUE(help.out.contains(option)) << option << " in " << help.out.toStdString();

    const ProgramRun version = runLexova({"--version"}, empty.path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "lexova " LEXOVA_VERSION "\n");
}
