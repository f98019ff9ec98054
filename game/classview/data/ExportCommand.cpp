/*
 * Runs the program's command-line jobs: the class exports, the teacher password, the login to the
 * class folder, help and version. runCommandLine declares the options, parses them, takes the
 * first branch that fits and hands back an exit code. Both exports go through exportTo, which
 * brings the class folder's copy in step, reads the two rosters, reports damage and writes the
 * CSV. Complaints go to standard error, so an export piped from standard output holds nothing but
 * CSV.
 */
#include "ExportCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "ClassData.h"
#include "classlink/ClassCommands.h"
#include "gate/PasswordCommand.h"
#include "runtime/ProgramDir.h"

namespace lexova::classview {

namespace {
// kUsage is for a command line that cannot be followed, kFailed for a job that was understood but
// did not succeed, so a script can tell the two apart.
enum ExitCode { kDone = 0, kFailed = 1, kUsage = 2 };

// The text is converted to the system's own encoding, as a terminal expects, and flushed at once
// so that messages appear as they happen.
void printTo(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Only prints; the caller still has to return the exit code.
void fail(const QString& message) { printTo(stderr, QStringLiteral("lexova: %1\n").arg(message)); }

// What could not be read whole is exported as far as it could be read, and said on stderr.
void reportNotes(const ClassRoster& roster) {
    const QString game = gameTitle(roster.kind);
    if (!roster.note.empty())
        fail(QStringLiteral("%1: %2").arg(game, QString::fromStdString(roster.note)));
    for (const PlayerGames& p : roster.players)
        if (!p.note.empty())
            fail(QStringLiteral("%1, %2: %3")
                     .arg(game, QString::fromStdString(p.name), QString::fromStdString(p.note)));
}

// The bytes go out as they are, without printTo's conversion. A short write counts as failure, and
// the flush brings out errors that buffering would hide, such as a full disk. QFile does not own
// stdout here and leaves it open.
bool writeStdout(const QByteArray& csv) {
    QFile out;
    return out.open(stdout, QIODevice::WriteOnly) && out.write(csv) == csv.size() && out.flush();
}

// Through a temporary file and a rename: a failed export leaves no half-written file.
bool writeFile(const QString& file, const QByteArray& csv) {
    QSaveFile out(file);
    // The chain stops at the first failure. Without commit, QSaveFile throws its temporary file
    // away, and an older file of that name keeps its contents.
    if (out.open(QIODevice::WriteOnly) && out.write(csv) == csv.size() && out.commit()) return true;
    fail(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
    return false;
}

using Export = QByteArray (*)(const ClassRoster&, const ClassRoster&);

// Does the work of both export options; csvOf is the one thing that differs, and it takes
// Trekkan's roster first, then Dabbit's.
int exportTo(const QString& file, Export csvOf) {
    // What a class folder on a server holds now, never an older copy of it.
    if (const QString why = classlink::bringCopyInStep(); !why.isEmpty()) {
        // An empty answer means the copy is in step. Any other text ends the export before a
        // roster is read or the output file is touched.
        fail(QStringLiteral("the class folder cannot be read now: %1; nothing is exported")
                 .arg(why));
        return kFailed;
    }
    // The rosters are read from disk right here, so this has to follow the step above.
    const QString players = rt::PlayerDir();
    const ClassRoster trekkan = readClass(GameKind::Trekkan, players);
    const ClassRoster dabbit = readClass(GameKind::Dabbit, players);
    // Notes do not change the exit code: a class with damaged files is still exported and can end
    // with kDone.
    reportNotes(trekkan);
    reportNotes(dabbit);
    const QByteArray csv = csvOf(trekkan, dabbit);
    // Only the bare "-" means standard output; a file of that name can be reached as "./-".
    if (file == QLatin1String("-")) {
        if (writeStdout(csv)) return kDone;
        fail(QStringLiteral("cannot write the CSV to standard output"));
        return kFailed;
    }
    // writeFile has already printed its reason, so only the code is left to choose; writeStdout is
    // silent, hence the message above.
    return writeFile(file, csv) ? kDone : kFailed;
}
}  // namespace

std::optional<int> runCommandLine(int argc, char** argv) {
    // Tested before the application object is made, since only one may exist at a time and the
    // menu needs its own.
    if (argc <= 1) return std::nullopt;
    // The core application is enough for the parser and needs no display; it ends with this
    // function.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXOVA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lexova, phonics games for children. Without options it opens the menu."));
    // The value name in the last argument makes the option take a value; the options declared
    // without one are plain switches.
    const QCommandLineOption exportCsvOption(
        QStringLiteral("export-csv"),
        QStringLiteral("Writes every recorded game of both games' players to FILE as CSV (- for "
                       "standard output) and exits."),
        QStringLiteral("FILE"));
    parser.addOption(exportCsvOption);
    const QCommandLineOption exportChoicesOption(
        QStringLiteral("export-choices"),
        QStringLiteral("Writes every recorded choice of both games' players to FILE as CSV (- for "
                       "standard output), a row each, and exits."),
        QStringLiteral("FILE"));
    parser.addOption(exportChoicesOption);
    const QCommandLineOption setPasswordOption(
        QStringLiteral("set-teacher-password"),
        QStringLiteral("Asks for a new teacher password, which the menu's Teachers button asks for "
                       "from then on, and exits. At a terminal it is typed twice, unseen; from a "
                       "script it is the first line of standard input."));
    const QCommandLineOption clearPasswordOption(
        QStringLiteral("clear-teacher-password"),
        QStringLiteral("Removes the teacher password, so that the Teachers button opens to a hold "
                       "of its button, and exits."));
    parser.addOption(setPasswordOption);
    parser.addOption(clearPasswordOption);
    const QCommandLineOption classLoginOption(
        QStringLiteral("class-folder-login"),
        QStringLiteral(
            "Keeps the login to the class folder that PlayerFolder names in this "
            "computer's keyring, and exits. At a terminal the user name and the password "
            "are asked for; from a script they are the first two lines of standard "
            "input."));
    const QCommandLineOption forgetLoginOption(
        QStringLiteral("forget-class-folder-login"),
        QStringLiteral("Removes the login to the class folder from this computer's keyring, and "
                       "exits."));
    parser.addOption(classLoginOption);
    parser.addOption(forgetLoginOption);
    // Our own, not Qt's: its help adds --help-all with options of a window the commands never open.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Lists the options and exits."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Prints the version and exits."));
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    // parse only reports an error, such as an unknown option or a missing FILE, where process
    // would end the program itself; this way the exit code stays kUsage.
    if (!parser.parse(QCoreApplication::arguments())) {
        fail(parser.errorText() + QStringLiteral(" (lexova --help lists the options)"));
        return kUsage;
    }
    // Help and version come before the jobs: "--help --export-csv a.csv" lists the options and
    // writes no file.
    if (parser.isSet(helpOption)) {
        printTo(stdout, parser.helpText());
        return kDone;
    }
    if (parser.isSet(versionOption)) {
        printTo(stdout, QStringLiteral("lexova %1\n").arg(QCoreApplication::applicationVersion()));
        return kDone;
    }
    // Catches leftovers such as b.csv in "--export-csv a.csv b.csv" before any job has begun.
    if (!parser.positionalArguments().isEmpty()) {
        fail(QStringLiteral("unexpected argument '%1' (lexova --help lists the options)")
                 .arg(parser.positionalArguments().constFirst()));
        return kUsage;
    }
    if (parser.isSet(exportCsvOption) && parser.isSet(exportChoicesOption)) {
        fail(QStringLiteral("--export-csv and --export-choices go one at a time"));
        return kUsage;
    }
    // From here each branch returns, so one run does one job.
    if (parser.isSet(exportCsvOption)) return exportTo(parser.value(exportCsvOption), exportCsv);
    if (parser.isSet(exportChoicesOption))
        return exportTo(parser.value(exportChoicesOption), exportChoicesCsv);
    // The password and login commands choose their own result, which is passed on unchanged as the
    // exit code.
    if (parser.isSet(setPasswordOption)) return gate::setTeacherPasswordCommand();
    if (parser.isSet(clearPasswordOption)) return gate::clearTeacherPasswordCommand();
    if (parser.isSet(classLoginOption)) {
        gate::SecretInput input;
        return classlink::keepLoginCommand(input, stdout, stderr);
    }
    if (parser.isSet(forgetLoginOption)) return classlink::forgetLoginCommand(stdout, stderr);
    // Reached when the arguments parse but name no job, as with a lone "--".
    fail(QStringLiteral("nothing to do (lexova --help lists the options)"));
    return kUsage;
}

}  // namespace lexova::classview
