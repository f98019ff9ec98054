/*
 * Answers modal windows from within the observer call: the constructor installs a handler that
 * works a gate's own controls and tallies the outcome, and the destructor removes it.
 */
#include "testing/PassTeacherGate.h"

#include <QTest>

#include "gate/TeacherGate.h"
#include "runtime/Messages.h"

namespace lexova::testing {

int fireHoldSteps(gate::HoldButton& hold, int steps) {
    int fired = 0;
    // Timeout is emitted directly, so no real time passes; checking the timer before each step
    // ends the count once the hold stops it.
    for (; fired < steps && hold.stepTimer().isActive(); ++fired)
        QMetaObject::invokeMethod(&hold.stepTimer(), "timeout");
    return fired;
}

PassTeacherGate::PassTeacherGate(QString password) : password_(std::move(password)) {
    rt::setModalObserver([this](QWidget* modal) {
        auto* gate = dynamic_cast<gate::TeacherGate*>(modal);
        if (!gate) {
            modal->close();
            return;
        }
        ++gates;
        if (gate::HoldButton* hold = gate->holdButton()) {
            QTest::mousePress(&hold->button(), Qt::LeftButton);
            fireHoldSteps(*hold, gate::HoldButton::kSteps);
            QTest::mouseRelease(&hold->button(), Qt::LeftButton);
        } else {
            gate->passwordBox()->setText(password_);
            QTest::keyClick(gate->passwordBox(), Qt::Key_Return);
        }
        // Read before reject(), which would set the result to Rejected.
        if (gate->result() == QDialog::Accepted) ++passed;
        if (gate->isVisible()) gate->reject();
    });
}

// The handler captures this, so it must not outlive the object.
PassTeacherGate::~PassTeacherGate() { rt::setModalObserver({}); }

}  // namespace lexova::testing
