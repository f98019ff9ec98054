/*
 * Shows modal boxes and dialogs, words the error messages and ends the program. MsgBox() and
 * showModal() both queue a call to the one process-wide observer before exec(), because exec()
 * does not return until the window is closed. The text functions only build strings; showing them
 * is left to the caller.
 */
#include "runtime/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

namespace lexova::rt {

namespace {
// Created on first use, so an observer can be set even during static set-up. An empty one means
// that nobody is watching.
ModalObserver& observer() {
    static ModalObserver o;
    return o;
}

// The observer sees the window once its modal loop runs, as a user would.
void observeWhenOpen(QWidget* modal) {
    if (!observer()) return;
    // With modal as its context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, modal, [modal] {
        // Checked again, as the observer may have been cleared since the timer was set.
        if (observer()) observer()(modal);
    });
}
}  // namespace

void setModalObserver(ModalObserver o) { observer() = std::move(o); }

MsgResult MsgBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgDefault defaultButton,
                 MsgIcon icon, const QString& title) {
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Lexova") : title);
    // Names, words and file paths are shown as they are typed or stored, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(icon == MsgIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon);
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(defaultButton == MsgDefault::First ? QMessageBox::Yes
                                                                : QMessageBox::No);
        // Escape or closing the window counts as No, so only a deliberate Yes returns
        // MsgResult::Yes.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    observeWhenOpen(&box);
    const int chosen = box.exec();
    if (buttons == MsgButtons::OK) return MsgResult::OK;
    return chosen == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

int showModal(QDialog& dialog) {
    observeWhenOpen(&dialog);
    return dialog.exec();
}

void EndProgram() {
    QApplication::closeAllWindows();
    // Ends the process at once, without destructors or atexit handlers, even if a window refused
    // to close.
    std::_Exit(1);
}

QString errorReportText(int number, const QString& description, const QString& gameTitle) {
    // The description is followed by a full stop here, so it should not bring its own.
    return QStringLiteral("Unexpected error :") + QString::number(number) +
           QStringLiteral(" occurred: ") + description +
           QStringLiteral(
               ". This file may be corrupt - please try replacing it with a backup "
               "copy, or one from the original disc, before attempting to reload ") +
           gameTitle + QStringLiteral(".");
}

QString fileFailureText(int number, const QString& description, const QString& path,
                        FileAction action) {
    // The Save wording promises that the old contents survive, as they do when replaceFile()
    // fails. Any action other than Save and Read gets the deletion text, so a new FileAction needs
    // its own branch.
    const QString what = action == FileAction::Save
                             ? QStringLiteral(" could not be saved; what was saved before is kept.")
                         : action == FileAction::Read ? QStringLiteral(" could not be read.")
                                                      : QStringLiteral(" could not be deleted.");
    return QStringLiteral("Unexpected error :") + QString::number(number) +
           QStringLiteral(" occurred: ") + description + QStringLiteral(". The file ") + path +
           what;
}

}  // namespace lexova::rt
