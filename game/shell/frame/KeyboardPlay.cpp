/*
 * Turns key presses into button actions of one game window by filtering the events of the whole
 * application. eventFilter hands act only the presses that mayAct accepts. A true result stops the
 * event there, and false lets it go on to its receiver. What a key does depends on the moment:
 * which buttons are visible, whether a game runs and whether it is paused.
 */
#include "frame/KeyboardPlay.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include "frame/GameWindow.h"

namespace lexova {

namespace {
bool repeats(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}
}  // namespace

KeyboardPlay::KeyboardPlay(GameWindow& window) : w_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyboardPlay::~KeyboardPlay() {
    // The application object may already be gone when the window is destroyed late; then there is
    // no filter left to remove.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !mayAct(watched)) return false;
    return act(*static_cast<QKeyEvent*>(event));
}

bool KeyboardPlay::mayAct(QObject* receiver) const {
    // An application filter also sees a key on its way through Qt's window object, before the
    // widget gets it. Refusing non-widgets keeps one press from acting twice, and makes the cast
    // below valid.
    if (!receiver->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(receiver);
    if (widget->window() != &w_ || QApplication::activeModalWidget() != nullptr) return false;
    const QWidget* nameBox = w_.players().Combo2();
    // The focus of an editable combo box can lie in its inner line edit, so the box's descendants
    // are excluded along with the box.
    return widget != nameBox && !nameBox->isAncestorOf(widget);
}

bool KeyboardPlay::act(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key.isAutoRepeat() && !repeats(key.key())) return false;
    switch (key.key()) {
        case Qt::Key_Space:
            return playOrPause();
        case Qt::Key_Escape:
            return escape();
        case Qt::Key_F1:
            if (!w_.options().Command4()->isVisible()) return false;
            w_.dohelp();
            return true;
        case Qt::Key_F11:
            setFullScreen(!w_.windowState().testFlag(Qt::WindowFullScreen));
            return true;
        default:
            return w_.running() == 1 && w_.gameKey(key.key());
    }
}

bool KeyboardPlay::playOrPause() {
    if (!w_.playBar().plopt(PlayBar::Play)->isVisible()) return false;
    // running() stays 1 during a pause, so gamestate() must be compared too: a paused game gets
    // Play, a moving one Pause.
    const bool playing = w_.running() == 1 && w_.gamestate() != w_.pausedCode();
    pressPlayBar(playing ? PlayBar::Pause : PlayBar::Play);
    return true;
}

bool KeyboardPlay::escape() {
    // Full screen is tested first, so during a full-screen game one Escape leaves full screen and
    // a second one stops the game.
    if (w_.windowState().testFlag(Qt::WindowFullScreen)) {
        setFullScreen(false);
        return true;
    }
    if (w_.running() != 1 || !w_.playBar().plopt(PlayBar::Stop)->isVisible()) return false;
    pressPlayBar(PlayBar::Stop);
    return true;
}

void KeyboardPlay::setFullScreen(bool on) {
    // Starts from the present state and changes one flag, so others, such as maximized, are kept.
    Qt::WindowStates state = w_.windowState();
    state.setFlag(Qt::WindowFullScreen, on);
    w_.setWindowState(state);
}

// As a mouse press on the button: it shows pressed, then its handler runs.
void KeyboardPlay::pressPlayBar(int index) {
    w_.playBar().showPressed(static_cast<PlayBar::Button>(index));
    w_.plopt_MouseDown(index);
}

}  // namespace lexova
