#pragma once
// The menu window: a full-window picture and two picture buttons, Image1(0) for Trekkan and
// Image1(1) for Dabbit. Choosing a game hides the menu and opens a freshly loaded game window;
// closing that window shows the menu again. Closing the menu ends the program. Maximised or in
// full screen, the picture and both buttons grow together, centred on black.
// A small "Teachers" button in the bottom right corner, out of a child's way, opens the teachers'
// class window beside the menu once a grown-up has passed the teacher gate; the menu stays usable
// and a second click raises that one window without asking again. With a class folder on a
// server, a line in the bottom left corner says whether this computer is in step with it.

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "frame/GameWindow.h"

namespace lexova::classlink {
class ClassLink;
}

namespace lexova {

class Menuform : public QWidget {
  public:
    Menuform();
    ~Menuform() override;

    std::array<QToolButton*, 2> Image1;
    void Image1_Click(int Index);

    QPushButton* teachers = nullptr;
    void openClassWindow();
    QWidget* classWindow() const { return classWindow_; }

    // With a class folder as the player folder: its link, the line that says how it is, and the
    // button that signs in when the server asks for a login.
    classlink::ClassLink* classLink() const { return link_.get(); }
    QLabel* classLine = nullptr;
    QPushButton* signIn = nullptr;

    // The game window now open, if any.
    GameWindow* gameWindow() const { return game_; }
    // What closing the menu does; by default it leaves the event loop and so ends the program.
    std::function<void()> onEnd;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The buttons over the picture where it is drawn now, the game buttons' pictures at their
    // size, the teachers' button in its corner.
    void placeButtons();
    void startClassLink();
    void showClassLink();

    QPointer<GameWindow> game_;
    // The picture and the buttons at the menu's own size; a larger window scales them up.
    QSize pictureSize_;
    std::array<QRect, 2> image1At1_;
    QPointer<QWidget> classWindow_;
    std::unique_ptr<classlink::ClassLink> link_;
};

}  // namespace lexova
