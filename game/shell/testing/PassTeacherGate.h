#pragma once
// The teacher gate answered as a grown-up would. While a PassTeacherGate lives, every gate that
// opens is answered: its button held down to the end, or the given password typed and Open
// pressed; a gate still shut after that is cancelled.

#include <QString>

namespace lexova::gate {
class HoldButton;
}

namespace lexova::testing {

// Fires the hold's timer, as time passing would, up to steps times while it runs; returns how
// often it fired. The button is pressed and released by the caller.
int fireHoldSteps(gate::HoldButton& hold, int steps);

class PassTeacherGate {
  public:
    explicit PassTeacherGate(QString password = {});
    ~PassTeacherGate();
    PassTeacherGate(const PassTeacherGate&) = delete;
    PassTeacherGate& operator=(const PassTeacherGate&) = delete;

    int gates = 0;   // gates that opened
    int passed = 0;  // of them, those that let the teacher through

  private:
    QString password_;
};

}  // namespace lexova::testing
