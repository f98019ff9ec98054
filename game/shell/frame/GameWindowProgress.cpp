// Progress records, the report, help, messages and the error report of a game window.
#include <QComboBox>
#include <QLocale>
#include <QPlainTextEdit>

#include "frame/GameWindow.h"
#include "records/ProgressFile.h"
#include "report/ProgressReport.h"
#include "roster/Roster.h"
#include "runtime/FileLock.h"
#include "runtime/Messages.h"
#include "runtime/OleDate.h"
#include "runtime/Text.h"

namespace lexova {

namespace {
const QString kMessageTitle = QStringLiteral("Message from Quillon");

// The text box shows line breaks; the text itself keeps its CR LF.
QString forDisplay(const QString& text) {
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}  // namespace

// Completes gamerec with the finishing time and the error count, then appends it through savepup.
// The player is whoever playerid names at this moment; Combo1 is not read again here.
void GameWindow::finsave() {
    gamerec.finished = rt::Now();
    gamerec.errors = errcount;
    // For Dabbit the seven states ticked(0) to ticked(6) go into pairs; for another kind of game
    // pairs stays as it was in gamerec.
    if (config_.kind == GameKind::Dabbit)
        for (int k = 0; k < 7; ++k) gamerec.pairs[static_cast<size_t>(k)] = ticked(k);
    savepup(playerid);
}

// Appends gamerec to the file named by pupilprefix followed by the number, so player "3" has
// pupilprefix + "3". An entry without a valid player number is passed over silently, and nothing
// is written for it.
void GameWindow::savepup(const QString& pup) {
    if (!roster::isPlayerNumber(pup)) return;
    const QString f = pupilprefix + pup;
    isfile(f);  // a failing search ends the program before anything is written
    records::AppendResult result;
    {
        // Another copy of the program may be appending a game of the same player right now.
        const rt::FileLock lock(lockfile);
        // Without the lock nothing is appended: the lock's own error then stands in for the result
        // and is reported as a failed save.
        if (lock.held())
            result = records::appendProgress(f, reclen, gamerec);
        else
            result = {records::AppendStatus::Failed, lock.error()};
    }
    // The lock's block has ended before a box can open, so a message waiting for its answer does
    // not hold up another copy's save.
    if (result.status == records::AppendStatus::Failed) {
        reportFileFailure(result.error, f, rt::FileAction::Save);
    } else if (result.status == records::AppendStatus::Full) {
        rt::MsgBox(this,
                   QStringLiteral("The progress file ") + f +
                       QStringLiteral(" already holds 32767 games, as many as it can; this game "
                                      "was not added. The games saved before are kept."),
                   rt::MsgButtons::OK, rt::MsgDefault::First, rt::MsgIcon::Critical, {});
    }
}

void GameWindow::repcom_Click() { pupreport(); }

// Reports on the player now selected in Combo1: getplname must run first, because it sets the
// playername and playerid used below.
void GameWindow::pupreport() {
    getplname();
    const QString f = pupilprefix + playerid;
    // The number is tested before the file, so isfile, which may end the program, is not reached
    // for an entry without one.
    if (!roster::isPlayerNumber(playerid) || !isfile(f)) {
        smess(report::noReportMessage(playername));
        return;
    }
    records::ReadResult read = records::readProgress(f, reclen);
    if (read.error.failed()) {
        reportFileFailure(read.error, f, rt::FileAction::Read);
        return;
    }
    // Takes the last record of the file before read.games is moved into the input below. With no
    // games readrec keeps its earlier value.
    if (!read.games.empty()) readrec = read.games.back();
    report::ReportInput input;
    input.kind = config_.kind;
    input.playername = playername;
    input.games = std::move(read.games);
    input.wordtext = wordtext();
    input.wordcount = wordcount();
    input.locale = QLocale::system();
    // reporttext is shared with the help text: whichever was built last is what showRepForm
    // displays.
    reporttext = report::buildReport(input);
    showRepForm(QStringLiteral("Quillon Report"));
}

void GameWindow::Command4_MouseDown() { dohelp(); }

void GameWindow::dohelp() {
    loadhelp();
    if (rt::Trim(reporttext).isEmpty()) return;
    showRepForm(config_.helpCaption);
}

void GameWindow::showRepForm(const QString& caption) {
    repForm->setWindowTitle(caption);
    repForm->Text->setPlainText(forDisplay(reporttext));
    placeRepForm();
    rt::showModal(*repForm);
}

// Clears reporttext first, so that a missing or unreadable help file cannot leave an earlier
// report to be shown under the help caption. It stays empty in both cases, and dohelp then opens
// nothing.
void GameWindow::loadhelp() {
    reporttext.clear();
    if (!isfile(helpfile)) return;
    rt::FileError error;
    const auto lines = rt::readLines(helpfile, error);
    if (!lines) {
        reportFileFailure(error, helpfile, rt::FileAction::Read);
        return;
    }
    // The last line gets its CR LF too: lines "a" and "b" become "a\r\nb\r\n", which forDisplay
    // turns into "a\nb\n".
    for (const QString& line : *lines) reporttext += line + QStringLiteral("\r\n");
}

// Only an explicit Yes gives true; No is the default button, so a hasty Enter does not confirm a
// deletion.
bool GameWindow::mess(const QString& m) {
    return rt::MsgBox(this, m, rt::MsgButtons::YesNo, rt::MsgDefault::Second, rt::MsgIcon::Critical,
                      kMessageTitle) == rt::MsgResult::Yes;
}

void GameWindow::smess(const QString& m) {
    rt::MsgBox(this, m, rt::MsgButtons::OK, rt::MsgDefault::First, rt::MsgIcon::None,
               kMessageTitle);
}

// A probe that fails is not the same as a file that is absent: the first goes to doerr and ends
// the program, the second returns false.
bool GameWindow::isfile(const QString& f) {
    const rt::FileProbe probe = rt::probeFile(f);
    if (probe.error.failed()) doerr(probe.error);
    return probe.exists;
}

void GameWindow::showErrorReport(int number, const QString& description) {
    rt::MsgBox(this, rt::errorReportText(number, description, config_.title), rt::MsgButtons::OK,
               rt::MsgDefault::First, rt::MsgIcon::Critical, QStringLiteral("Lexova"));
}

void GameWindow::doerr(const rt::FileError& error) {
    showErrorReport(error.number, error.description);
    rt::EndProgram();
}

// Unlike doerr this returns after the box, so callers must themselves stop or carry on with what
// they have.
void GameWindow::reportFileFailure(const rt::FileError& error, const QString& path,
                                   rt::FileAction action) {
    rt::MsgBox(this, rt::fileFailureText(error.number, error.description, path, action),
               rt::MsgButtons::OK, rt::MsgDefault::First, rt::MsgIcon::Critical,
               QStringLiteral("Lexova"));
}

}  // namespace lexova
