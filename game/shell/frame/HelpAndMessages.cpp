/*
 * Shows a game window's message boxes and its help text. Failures part ways after their box: doerr
 * ends the program, while reportFileFailure returns to its caller. The help text travels through
 * RepForm, where loadhelp stores it and dohelp then tests it and has it shown.
 */
#include "frame/HelpAndMessages.h"

#include "frame/RepForm.h"
#include "runtime/Messages.h"
#include "runtime/Text.h"

namespace lexova {

namespace {
const QString kMessageTitle = QStringLiteral("Message from Quillon");
const QString kProgramTitle = QStringLiteral("Lexova");
}  // namespace

// The window and RepForm are only referred to, not owned, so both must outlive this object's use
// of them.
HelpAndMessages::HelpAndMessages(QWidget* window, RepForm& repForm, QString gameTitle,
                                 QString helpfile, QString helpCaption)
    : window_(window),
      repForm_(repForm),
      gameTitle_(std::move(gameTitle)),
      helpfile_(std::move(helpfile)),
      helpCaption_(std::move(helpCaption)) {}

bool HelpAndMessages::mess(const QString& m) {
    return rt::MsgBox(window_, m, rt::MsgButtons::YesNo, rt::MsgDefault::Second,
                      rt::MsgIcon::Critical, kMessageTitle) == rt::MsgResult::Yes;
}

void HelpAndMessages::smess(const QString& m) {
    rt::MsgBox(window_, m, rt::MsgButtons::OK, rt::MsgDefault::First, rt::MsgIcon::None,
               kMessageTitle);
}

void HelpAndMessages::alert(const QString& text, const QString& title) {
    rt::MsgBox(window_, text, rt::MsgButtons::OK, rt::MsgDefault::First, rt::MsgIcon::Critical,
               title);
}

bool HelpAndMessages::isfile(const QString& f) {
    const rt::FileProbe probe = rt::probeFile(f);
    if (probe.error.failed()) doerr(probe.error);
    return probe.exists;
}

void HelpAndMessages::showErrorReport(int number, const QString& description) {
    alert(rt::errorReportText(number, description, gameTitle_), kProgramTitle);
}

void HelpAndMessages::doerr(const rt::FileError& error) {
    showErrorReport(error.number, error.description);
    rt::EndProgram();
}

void HelpAndMessages::reportFileFailure(const rt::FileError& error, const QString& path,
                                        rt::FileAction action) {
    alert(rt::fileFailureText(error.number, error.description, path, action), kProgramTitle);
}

void HelpAndMessages::dohelp() {
    loadhelp();
    if (rt::Trim(repForm_.reporttext()).isEmpty()) return;
    repForm_.showText(helpCaption_);
}

void HelpAndMessages::loadhelp() {
    // Emptied before the file is tested, so that text left in RepForm from an earlier use is not
    // shown as help when the file is missing or cannot be read.
    repForm_.setReporttext({});
    if (!isfile(helpfile_)) return;
    rt::FileError error;
    const auto lines = rt::readLines(helpfile_, error);
    if (!lines) {
        // The stored text is still empty here, so after this box dohelp stops at its Trim test.
        reportFileFailure(error, helpfile_, rt::FileAction::Read);
        return;
    }
    QString text;
    for (const QString& line : *lines) text += line + QStringLiteral("\r\n");
    repForm_.setReporttext(text);
}

}  // namespace lexova
