/*
 * Installs a modal observer for the object's lifetime; the observer holds references to the window
 * and stage, so both must outlive it.
 */
#include "testing/TicksWhileModalWaits.h"

#include <QDialog>
#include <QGroupBox>
#include <QMessageBox>

#include "frame/GameWindow.h"
#include "frame/PictureButton.h"
#include "runtime/Messages.h"
#include "testing/RecordingStage.h"

namespace lexova::testing {

TicksWhileModalWaits::TicksWhileModalWaits(GameWindow& window, RecordingStage& stage, int ticks) {
    rt::setModalObserver([this, &window, &stage, ticks](QWidget* modal) {
        ++seen.modals;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) seen.text = box->text();
        // The state is read before any tick fires, so it shows what the window had settled before
        // the modal opened.
        seen.running = window.running();
        seen.gamestate = window.gamestate();
        seen.fps = stage.Fps();
        seen.optionsShown = window.Frame5()->isVisible();
        seen.stopPressed = window.playBar().plopt(2)->isChecked();
        // Drops earlier calls so that stageCalls counts those of the ticks alone.
        stage.clear();
        for (int i = 0; i < ticks; ++i) window.Kinemo1_Timer();
        seen.stageCalls = stage.calls.size();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
    });
}

TicksWhileModalWaits::~TicksWhileModalWaits() { rt::setModalObserver({}); }

}  // namespace lexova::testing
