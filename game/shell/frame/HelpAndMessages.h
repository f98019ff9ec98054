#pragma once
// The game window's message boxes (`mess`, `smess`, the error report, failed file operations)
// and its help text, shown in RepForm. Every box is the game window's child, so it opens over it.

#include <QString>

#include "runtime/Files.h"
#include "runtime/Messages.h"

class QWidget;

namespace lexova {

class RepForm;

class HelpAndMessages {
  public:
    // gameTitle is named in the error report; helpfile (full path) is shown under helpCaption.
    HelpAndMessages(QWidget* window, RepForm& repForm, QString gameTitle, QString helpfile,
                    QString helpCaption);

    // A Yes/No question, No the default; true for Yes.
    bool mess(const QString& m);
    // A plain message with OK.
    void smess(const QString& m);
    // A critical message with OK under the given title.
    void alert(const QString& text, const QString& title);

    // Whether the file is there; a search that fails shows the error report and ends the program.
    bool isfile(const QString& f);
    // The error report's message box; doerr then ends the program.
    void showErrorReport(int number, const QString& description);
    [[noreturn]] void doerr(const rt::FileError& error);
    // A file operation that failed, reported in the manner of the error report; the program goes
    // on.
    void reportFileFailure(const rt::FileError& error, const QString& path, rt::FileAction action);

    // The help text in RepForm; nothing is shown while the help file is missing or blank.
    void dohelp();
    const QString& helpfile() const { return helpfile_; }
    void setHelpfile(QString path) { helpfile_ = std::move(path); }

  private:
    // Reads the help file into RepForm's text (empty when the file is missing or unreadable).
    void loadhelp();

    QWidget* window_;
    RepForm& repForm_;
    QString gameTitle_;
    QString helpfile_;
    QString helpCaption_;
};

}  // namespace lexova
