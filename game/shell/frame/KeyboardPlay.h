#pragma once
// Keyboard play in a game window. A key pressed anywhere in the window acts as the button or the
// stage click it stands for:
//   Space    Play or Pause, whichever would act now (while the play bar shows)
//   Escape   leaves full screen; otherwise Stop while a game runs
//   F1       the help text, while the options panel, and so its help button, shows
//   F11      full screen on and off
//   others   while a game runs, offered to the game (GameWindow::gameKey): Trekkan's blocks,
//            Dabbit's tiles and rungs
// No key acts while a modal window (a message box, the report, the help text) is up, while the
// name box has the focus, or with Ctrl, Alt or Meta held. A held key acts once; only the arrow
// keys repeat. A key that acted goes no further, so the button that has the focus never takes it
// as well (Space would press it).

#include <QObject>

class QKeyEvent;

namespace lexova {

class GameWindow;

class KeyboardPlay : public QObject {
  public:
    // Watches the key presses of the whole application, acting only on those meant for window.
    explicit KeyboardPlay(GameWindow& window);
    ~KeyboardPlay() override;
    KeyboardPlay(const KeyboardPlay&) = delete;
    KeyboardPlay& operator=(const KeyboardPlay&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether a key that reached `receiver` is the window's to act on.
    bool mayAct(QObject* receiver) const;
    // Acts on the key; false when it means nothing here and now.
    bool act(const QKeyEvent& key);
    bool playOrPause();
    bool escape();
    void pressPlayBar(int index);
    void setFullScreen(bool on);

    GameWindow& w_;
};

}  // namespace lexova
