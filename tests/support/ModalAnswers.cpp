/*
 * Installs an observer for the object's lifetime that records, then answers, each modal window
 * reported to it. The observer captures this object, so the destructor must remove it.
 */
#include "ModalAnswers.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "runtime/Messages.h"

namespace lexova::programtest {

ModalAnswers::ModalAnswers() {
    rt::setModalObserver([this](QWidget* modal) {
        ++open_;
        deepest = std::max(deepest, open_);
        SeenModal s;
        s.title = modal->windowTitle();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box) {
            s.text = box->text();
            s.critical = box->icon() == QMessageBox::Critical;
        } else if (auto* text = modal->findChild<QPlainTextEdit*>()) {
            s.text = text->toPlainText();
        }
        seen.push_back(s);
        // A window opened from inside the hook is recorded and answered without calling the hook
        // again, which prevents endless nesting.
        if (whileOpen && open_ == 1) whileOpen(modal);
        if (box && box->defaultButton())
            box->defaultButton()->click();
        else
            modal->close();
        --open_;
    });
}

ModalAnswers::~ModalAnswers() { rt::setModalObserver({}); }

}  // namespace lexova::programtest
