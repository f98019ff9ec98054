#pragma once
// Dabform over the real control: a program folder linked to the built control, pictures and
// sounds, the window loaded with the live stage site, and a script whose clicks are mouse presses
// on the control's own widget.

#include <QString>
#include <QWidget>
#include <memory>

#include "ScriptedGame.h"
#include "WindowFixture.h"

namespace lexova::dabbit::testing {

class LiveDabform {
  public:
    explicit LiveDabform(const QString& builtProgramDir);

    // Empty when the control and the files are there and the window has loaded.
    const QString& problem() const { return problem_; }
    Dabform& window() { return *w_; }
    QWidget* kinemo() { return kinemo_; }
    ProgramFolder& folder() { return folder_; }

    // Ticks call the window's Timer handler, as the control's Timer event does.
    ScriptedPlay script();

  private:
    ProgramFolder folder_;
    QString problem_;
    QWidget* kinemo_ = nullptr;
    std::unique_ptr<Dabform> w_;
};

}  // namespace lexova::dabbit::testing
