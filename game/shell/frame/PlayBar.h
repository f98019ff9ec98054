#pragma once
// Frame6, the play bar: Play, Pause and Stop (the option buttons `plopt`), the chosen player's
// entry (`plabel`) and, in Dabbit, the game's message line (`Label1`). A press on one of the three
// buttons, by any mouse button, selects it and calls onPress with its index.

#include <QButtonGroup>
#include <array>
#include <functional>

#include "play/GameConfig.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace lexova {

class PictureButton;

class PlayBar {
  public:
    enum Button { Play = 0, Pause = 1, Stop = 2 };

    PlayBar(QWidget* window, const GameConfig& config);

    std::function<void(int index)> onPress;

    QGroupBox* Frame6() const { return frame6_; }
    // Play, Pause or Stop.
    PictureButton* plopt(int index) const { return plopt_[static_cast<size_t>(index)]; }
    QLabel* plabel() const { return plabel_; }  // the chosen player's entry
    QLabel* Label1() const { return label1_; }  // Dabbit's message line; nullptr in Trekkan

    // Shows a button pressed, as when no game runs (Stop) or one runs (Play).
    void showPressed(Button button);

  private:
    QButtonGroup group_;
    QGroupBox* frame6_;
    std::array<PictureButton*, 3> plopt_{};
    QLabel* plabel_;
    QLabel* label1_ = nullptr;
};

}  // namespace lexova
