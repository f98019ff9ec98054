/*
 * Builds the game window with one radio button per configured word option, and passes option
 * choices and stage clicks to the host, which runs the game. Loading starts the tune, lets the
 * host load from the program folder, and then sizes the window to the stage.
 */
#include "trekkan/window/Trkform.h"

#include <QGroupBox>
#include <QRadioButton>
#include <memory>

#include "runtime/ProgramDir.h"
#include "runtime/Twips.h"

namespace lexova {

Trkform::Trkform(StageSiteFactory site)
    : GameWindow(GameConfig::trekkan(), std::move(site)),
      host_(Kinemo1(), playControl(), gamerec(), *this, random_) {
    for (int i = 0; i < static_cast<int>(config().wordOptions.size()); ++i) {
        const WordOptionControl& option = config().wordOptions[static_cast<size_t>(i)];
        auto* button = new QRadioButton(QString::fromStdString(option.caption), Frame3());
        button->setToolTip(QString::fromStdString(option.toolTip));
        placeTwips(button, option.place);
        // Changing the option toggles two buttons, one off and one on; only the one going on
        // passes its index.
        connect(button, &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on) diffopt_Click(i);
        });
        diffopt().push_back(button);
    }
}

void Trkform::Form_Load() {
    playtune(2);
    host_.load(rt::ProgramDir().toStdString());
    sizeToStage();
    loadlist();
}

void Trkform::showDefaults() {
    setShellDefaults();
    diffopt()[0]->setChecked(true);
}

void Trkform::clickStage(QPoint stagePixel) { host_.clickStage(stagePixel.x(), stagePixel.y()); }

std::unique_ptr<GameWindow> makeTrkform() { return std::make_unique<Trkform>(); }

}  // namespace lexova
