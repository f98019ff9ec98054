#pragma once
// The lexova program as a user meets it, in a program directory of its own: the control library,
// pictures, sounds and help texts of a built program directory linked in, empty player folders,
// the control registered in a private registry file, and the real menu window. Games are chosen
// and closed as a user does, so every run goes through Menuform, the game window's load and the
// host that finds the control by class identity.

#include <QString>
#include <memory>

#include "ProgramDirectory.h"
#include "menu/Menuform.h"

namespace lexova::programtest {

class ProgramUnderTest {
  public:
    // In a temporary folder, or in `root` when given: a folder that another process prepared and
    // whose registry file (XDG_DATA_HOME) already names the control.
    explicit ProgramUnderTest(const QString& builtProgramDir, const QString& root = {});
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Empty when the program directory is complete and the control registered; else what is not.
    const QString& problem() const { return problem_; }
    const QString& root() const { return dir_.root(); }
    QString path(const QString& relative) const { return dir_.path(relative); }

    Menuform& menu() { return *menu_; }
    // Clicks Image1(index) on the menu; the game window that opened, or nullptr.
    GameWindow* open(int index);
    // Closes the open game window as its close box does, and lets Qt delete it.
    void closeGame();

  private:
    ProgramDirectory dir_;
    QString problem_;
    std::unique_ptr<Menuform> menu_;
};

}  // namespace lexova::programtest
