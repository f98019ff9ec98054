#pragma once
// What stands between the menu's Teachers button and Class Progress. With a teacher password set
// it asks for it, and a wrong one is refused and asked for again. Without one it opens to a hold
// of its button (HoldButton), which a grown-up does on purpose and a child passing by does not.
// When the password file cannot be read the gate says what is wrong and opens to the hold, so
// that a damaged file neither locks the teacher out nor goes unnoticed.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "gate/HoldButton.h"
#include "gate/TeacherPassword.h"

namespace lexova::gate {

class TeacherGate : public QDialog {
  public:
    explicit TeacherGate(StoredPassword stored, QWidget* parent = nullptr);

    // The password box, when a password is set; the hold button otherwise.
    QLineEdit* passwordBox() const { return password_; }
    HoldButton* holdButton() const { return hold_; }
    // What the gate says under the box or the button: a refused password, an unreadable file.
    QLabel& note() const { return *note_; }

  private:
    // Opens the gate when the typed password is the teacher's; otherwise says so.
    void tryPassword();

    StoredPassword stored_;
    QLineEdit* password_ = nullptr;
    HoldButton* hold_ = nullptr;
    QLabel* note_;
};

// Shows the gate for the password file of the player folder in use (rt::PlayerDir()) over parent;
// true when a grown-up passed it.
bool admitTeacher(QWidget* parent);

}  // namespace lexova::gate
