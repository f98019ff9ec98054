/*
 * Lays out the play bar from the config and hands presses to onPress, which is tested at each
 * press and so may be assigned later. Presses arrive through onMouseDown, not through a
 * checked-state signal, so showPressed can change the selected button without calling onPress
 * back.
 */
#include "frame/PlayBar.h"

#include <QGroupBox>
#include <QLabel>

#include "frame/Controls.h"
#include "frame/PictureButton.h"

namespace lexova {

namespace {
// A label of the play bar. A player's name is shown as typed, never taken as markup.
QLabel* playBarLabel(QWidget* parent, const std::string& toolTip) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(controls::sansSerif12());
    label->setToolTip(QString::fromStdString(toolTip));
    return label;
}
}  // namespace

PlayBar::PlayBar(QWidget* window, const GameConfig& config) : frame6_(controls::panel(window)) {
    frame6_->setObjectName(QStringLiteral("Frame6"));
    placeTwips(frame6_, 0, 0, config.frame6Size.width, config.frame6Size.height);
    const QString pictures[] = {QStringLiteral("play"), QStringLiteral("pause"),
                                QStringLiteral("stop")};
    // i is the Button value as well, so pictures, tips and positions must all keep the order Play,
    // Pause, Stop.
    for (int i = 0; i < 3; ++i) {
        const QString tip = QString::fromStdString(config.texts.ploptTips[static_cast<size_t>(i)]);
        auto* button = controls::pictureOption(frame6_, pictures[i], tip, &group_, i);
        button->setPressSelects(true);
        button->onMouseDown = [this, i](short, short, float, float) {
            if (onPress) onPress(i);
        };
        placeTwips(button, config.plopt[static_cast<size_t>(i)]);
        plopt_[static_cast<size_t>(i)] = button;
    }
    // Must come after the loop, as plopt_ holds null pointers until then.
    showPressed(Stop);  // no game yet
    plabel_ = playBarLabel(frame6_, config.texts.plabelTip);
    placeTwips(plabel_, config.plabel);
    // Without this entry label1_ stays null, so callers must test Label1() before using it.
    if (config.label1) {
        label1_ = playBarLabel(frame6_, config.texts.plabelTip);
        placeTwips(label1_, *config.label1);
    }
}

void PlayBar::showPressed(Button button) { plopt(button)->setChecked(true); }

}  // namespace lexova
