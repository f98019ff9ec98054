/*
 * Builds a modal dialog in one of two forms, chosen once from the stored password's state: a
 * password box, or a hold button for both a missing and an unreadable password. Either way the
 * dialog is accepted only through accept(), called by tryPassword or by the hold's callback, and
 * admitTeacher turns that result into a bool. The file is read anew for each gate, so a changed
 * password counts from the next opening.
 */
#include "gate/TeacherGate.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>

#include "gate/DialogParts.h"
#include "gate/PasswordHash.h"
#include "runtime/Messages.h"
#include "runtime/ProgramDir.h"

namespace lexova::gate {

TeacherGate::TeacherGate(StoredPassword stored, QWidget* parent)
    : QDialog(parent), stored_(std::move(stored)), note_(warningLabel()) {
    setWindowTitle(QStringLiteral("Teachers"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    QPushButton* open = nullptr;
    if (stored_.state == StoredPassword::State::Set) {
        layout->addWidget(new QLabel(
            QStringLiteral("Class Progress is for teachers. Type the teacher password:")));
        password_ = new QLineEdit;
        password_->setEchoMode(QLineEdit::Password);
        layout->addWidget(password_);
        open = buttons->addButton(QStringLiteral("Open"), QDialogButtonBox::AcceptRole);
        // The button box's accepted signal is left unconnected: the click goes to tryPassword
        // alone, so a wrong password leaves the dialog open.
        connect(open, &QPushButton::clicked, this, &TeacherGate::tryPassword);
    } else {
        // The text follows kHoldTime, 3000 ms giving 3; a time that is not whole seconds would be
        // cut down, 2500 ms to 2.
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(HoldButton::kHoldTime);
        layout->addWidget(new QLabel(
            QStringLiteral("Class Progress is for teachers. Hold the button down for %1 seconds.")
                .arg(seconds.count())));
        hold_ = new HoldButton(QStringLiteral("Hold to open"));
        hold_->onHeld = [this] { accept(); };
        layout->addWidget(hold_);
        // State None carries no problem text, so the note appears here only for an unreadable
        // file.
        if (!stored_.problem.isEmpty()) {
            note_->setText(stored_.problem +
                           QStringLiteral(" Until a new password is set (Teacher Password… in "
                                          "Class Progress), holding the button opens it."));
            note_->show();
        }
    }
    layout->addWidget(note_);
    layout->addWidget(buttons);
    // Only once in the dialog does a button become its default, the one Enter presses.
    if (open) open->setDefault(true);
    if (password_) password_->setFocus();
    if (hold_) hold_->button().setFocus();
    setMinimumWidth(380);
}

void TeacherGate::tryPassword() {
    // The busy cursor lives to the end of this if statement, covering the slow hash, and is gone
    // before the refusal shows.
    if (const BusyCursor busy; passwordMatches(stored_.hash, passwordBytes(password_->text())))
        return accept();
    password_->clear();
    password_->setFocus();
    note_->setText(QStringLiteral("That is not the teacher password."));
    note_->show();
}

bool admitTeacher(QWidget* parent) {
    TeacherGate gate(readTeacherPassword(teacherPasswordFile(rt::PlayerDir())), parent);
    return rt::showModal(gate) == QDialog::Accepted;
}

}  // namespace lexova::gate
