#pragma once
// Frame5, the options panel shown while no game runs: the roster panel's Frame4 first, the skill
// level (`opt`, Frame1), a slot for the game's word option (Frame3, which the game fills with its
// `diffopt` buttons), the sound switch (`speakopt`, Frame2), the report button `repcom` and the
// help button Command4.

#include <QButtonGroup>
#include <array>
#include <functional>
#include <vector>

#include "play/GameConfig.h"

class QAbstractButton;
class QGroupBox;
class QPushButton;
class QWidget;

namespace lexova {

class PictureButton;

class OptionsPanel {
  public:
    // fillPlayerNames places the roster panel in Frame5 before the other options, so that the
    // keyboard goes from the players on to the options.
    OptionsPanel(QWidget* window, const GameConfig& config,
                 const std::function<void(QGroupBox* frame5)>& fillPlayerNames);

    std::function<void(int index)> onSkill;  // opt: 0 easy .. 4 hard
    std::function<void(int index)> onSound;  // speakopt: 0 off, 1 on
    std::function<void()> onReport;          // repcom
    std::function<void()> onHelp;            // Command4

    QGroupBox* Frame5() const { return frame5_; }
    QGroupBox* Frame1() const { return frame1_; }  // skill level
    QGroupBox* Frame3() const { return frame3_; }  // the game's word option
    QGroupBox* Frame2() const { return frame2_; }  // sound
    PictureButton* opt(int index) const { return opt_[static_cast<size_t>(index)]; }
    PictureButton* speakopt(int index) const { return speakopt_[static_cast<size_t>(index)]; }
    QPushButton* repcom() const { return repcom_; }        // View Progress Report
    PictureButton* Command4() const { return command4_; }  // help
    // The game's word option buttons in Frame3, in the game's order.
    std::vector<QAbstractButton*>& diffopt() { return diffopt_; }
    const std::vector<QAbstractButton*>& diffopt() const { return diffopt_; }

  private:
    QButtonGroup optGroup_;
    QButtonGroup speakoptGroup_;
    QGroupBox* frame5_;
    QGroupBox* frame1_ = nullptr;
    std::array<PictureButton*, 5> opt_{};
    QGroupBox* frame3_ = nullptr;
    std::vector<QAbstractButton*> diffopt_;
    QGroupBox* frame2_ = nullptr;
    std::array<PictureButton*, 2> speakopt_{};
    QPushButton* repcom_ = nullptr;
    PictureButton* command4_ = nullptr;
};

}  // namespace lexova
