#pragma once
// "Teacher Password", from Class Progress: sets, changes or removes the class's teacher password.
// Changing or removing a password asks for the current one first, so that a window left open
// does not let anyone take the class over. When the stored password cannot be read, the dialog
// says so and a new password replaces it.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gate/TeacherPassword.h"

namespace lexova::gate {

class TeacherPasswordDialog : public QDialog {
  public:
    TeacherPasswordDialog(QString file, QWidget* parent = nullptr);

    // The box of the current password, when one is set.
    QLineEdit* currentBox() const { return current_; }
    QLineEdit& newBox() const { return *new_; }
    QLineEdit& againBox() const { return *again_; }
    QPushButton& saveButton() const { return *save_; }
    // Enabled while a password file is there.
    QPushButton& removeButton() const { return *remove_; }
    // Why the last Save or Remove was refused.
    QLabel& refusal() const { return *refusal_; }
    // What was done, once the dialog closed with Save or Remove.
    const QString& done() const { return done_; }

  private:
    void savePassword();
    void removePassword();
    // Whether the current password, if one is set, was typed right; says so when not.
    bool currentPasswordTyped();
    void refuse(const QString& why);

    QString file_;
    StoredPassword stored_;
    QLineEdit* current_ = nullptr;
    QLineEdit* new_;
    QLineEdit* again_;
    QPushButton* save_;
    QPushButton* remove_;
    QLabel* refusal_;
    QString done_;
};

// Shows the dialog for the password file of playerDir over parent, then what was done.
void changeTeacherPassword(const QString& playerDir, QWidget* parent);

}  // namespace lexova::gate
