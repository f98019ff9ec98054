#pragma once
// Modal message boxes with chosen buttons, default button, icon and title, the modal show of
// dialogs, and the end of the program. Tests install a modal observer: it is called with every
// modal window right after it opens and answers it as a user would.

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace lexova::rt {

enum class MsgButtons { OK, YesNo };
enum class MsgDefault { First, Second };
enum class MsgIcon { None, Critical };
enum class MsgResult { OK, Yes, No };

// An empty title shows the program's title "Lexova".
MsgResult MsgBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgDefault defaultButton,
                 MsgIcon icon, const QString& title);

// Shows a dialog modally and returns when it closes.
int showModal(QDialog& dialog);

using ModalObserver = std::function<void(QWidget* modal)>;
void setModalObserver(ModalObserver observer);

// Ends the program at once: every window closes, nothing more runs.
[[noreturn]] void EndProgram();

// The error report: "Unexpected error :" + number + " occurred: " + description + ". This file may
// be corrupt - please try replacing it with a backup copy, or one from the original disc, before
// attempting to reload " + gameTitle + "."
QString errorReportText(int number, const QString& description, const QString& gameTitle);
enum class FileAction { Save, Read, Delete };
// A file that could not be saved, read or deleted: the same manner of report; the program goes on.
QString fileFailureText(int number, const QString& description, const QString& path,
                        FileAction action);

}  // namespace lexova::rt
