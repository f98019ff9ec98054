/*
 * Lets a teacher replace or remove the stored password in a modal dialog. The file is read once,
 * at construction, and that state decides the text shown, whether the current password is asked
 * for and whether Remove is enabled. Save and Remove both go through currentPasswordTyped before
 * they touch the file; a refusal keeps the dialog open with its reason, while success fills done_
 * and accepts. changeTeacherPassword then shows done_ after the dialog has closed.
 */
#include "gate/TeacherPasswordDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "gate/DialogParts.h"
#include "gate/PasswordHash.h"
#include "runtime/Messages.h"

namespace lexova::gate {

namespace {
QLineEdit* passwordBox() {
    auto* box = new QLineEdit;
    box->setEchoMode(QLineEdit::Password);
    return box;
}

QString stateText(const StoredPassword& stored) {
    switch (stored.state) {
        case StoredPassword::State::None:
            return QStringLiteral(
                "No teacher password is set: Class Progress opens to anyone who holds the "
                "Teachers gate's Hold to open button down.");
        case StoredPassword::State::Set:
            return QStringLiteral(
                "The Teachers button opens Class Progress only with the teacher password.");
        case StoredPassword::State::Unreadable:
            return stored.problem + QStringLiteral(" A new password replaces it.");
    }
    return {};
}
}  // namespace

// file_ must stay declared before stored_ in the class: members are initialized in that order, and
// stored_ is read through file_ because the parameter has been moved from.
TeacherPasswordDialog::TeacherPasswordDialog(QString file, QWidget* parent)
    : QDialog(parent),
      file_(std::move(file)),
      stored_(readTeacherPassword(file_)),
      new_(passwordBox()),
      again_(passwordBox()),
      save_(new QPushButton(QStringLiteral("Save"))),
      remove_(new QPushButton(QStringLiteral("Remove Password"))),
      refusal_(warningLabel()) {
    setWindowTitle(QStringLiteral("Teacher Password"));
    auto* state = new QLabel(stateText(stored_));
    state->setWordWrap(true);
    // The text can contain a file path and a system error, which must show as they are and not be
    // taken for markup.
    state->setTextFormat(Qt::PlainText);

    auto* form = new QFormLayout;
    // current_ stays null for None and Unreadable, where there is no hash to compare with;
    // currentPasswordTyped and the choice of focus below rely on that.
    if (stored_.state == StoredPassword::State::Set) {
        current_ = passwordBox();
        form->addRow(QStringLiteral("Current password:"), current_);
    }
    form->addRow(QStringLiteral("New password:"), new_);
    form->addRow(QStringLiteral("Type it again:"), again_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    buttons->addButton(save_, QDialogButtonBox::AcceptRole);
    buttons->addButton(remove_, QDialogButtonBox::DestructiveRole);
    // An unreadable file can be removed too, which returns the gate to the state without a
    // password.
    remove_->setEnabled(stored_.state != StoredPassword::State::None);
    connect(save_, &QPushButton::clicked, this, &TeacherPasswordDialog::savePassword);
    connect(remove_, &QPushButton::clicked, this, &TeacherPasswordDialog::removePassword);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(state);
    layout->addLayout(form);
    layout->addWidget(refusal_);
    layout->addWidget(buttons);
    // Only once in the dialog does a button become its default, the one Enter presses.
    save_->setDefault(true);
    (current_ ? current_ : new_)->setFocus();
    setMinimumWidth(420);
}

void TeacherPasswordDialog::refuse(const QString& why) {
    refusal_->setText(why);
    refusal_->show();
}

// True when no current password is needed. Otherwise the box is checked against the hash read when
// the dialog opened, and a mismatch empties it, puts the focus there and shows the reason, so
// callers just return.
bool TeacherPasswordDialog::currentPasswordTyped() {
    if (!current_) return true;
    if (passwordMatches(stored_.hash, passwordBytes(current_->text()))) return true;
    current_->clear();
    current_->setFocus();
    refuse(QStringLiteral("The current password is not the teacher password."));
    return false;
}

// The new password is checked first because that costs no hashing: an empty, overlong or mistyped
// one is refused before the slow check of the current password.
void TeacherPasswordDialog::savePassword() {
    const QByteArray password = passwordBytes(new_->text());
    if (const QString why = newPasswordRefusal(password, passwordBytes(again_->text()));
        !why.isEmpty())
        return refuse(why);
    // Lives until the function returns, so it covers both slow steps, checking the current
    // password and hashing the new one.
    const BusyCursor busy;
    if (!currentPasswordTyped()) return;
    if (const QString why = saveTeacherPassword(file_, password); !why.isEmpty())
        return refuse(QStringLiteral("The password could not be saved in %1: %2.").arg(file_, why));
    // Set before accept(), since changeTeacherPassword reads it once the dialog has closed.
    done_ =
        QStringLiteral("The teacher password is saved. Class Progress asks for it from now on.");
    accept();
}

// The boxes for a new password play no part here; whatever they hold is ignored.
void TeacherPasswordDialog::removePassword() {
    const BusyCursor busy;
    if (!currentPasswordTyped()) return;
    if (const QString why = removeTeacherPassword(file_); !why.isEmpty())
        return refuse(
            QStringLiteral("The password could not be removed from %1: %2.").arg(file_, why));
    done_ = QStringLiteral(
        "The teacher password is removed. Class Progress now opens to a hold of its button.");
    accept();
}

void changeTeacherPassword(const QString& playerDir, QWidget* parent) {
    TeacherPasswordDialog dialog(teacherPasswordFile(playerDir), parent);
    // Cancel leaves the file as it was and shows no message. The dialog is a local object, so
    // done() and its title are still there after it closes.
    if (rt::showModal(dialog) == QDialog::Accepted)
        rt::MsgBox(parent, dialog.done(), rt::MsgButtons::OK, rt::MsgDefault::First,
                   rt::MsgIcon::None, dialog.windowTitle());
}

}  // namespace lexova::gate
