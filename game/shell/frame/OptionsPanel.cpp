/*
 * Builds the options panel's widgets at sizes and with texts taken from the game's config, and
 * turns their signals into the panel's callbacks. Each callback is tested when its widget fires,
 * so the window can assign it after construction; until then the event is dropped. The lambdas
 * capture this, so the panel must keep its address while its widgets can fire.
 */
#include "frame/OptionsPanel.h"

#include <QGroupBox>
#include <QPushButton>

#include "frame/Controls.h"
#include "frame/PictureButton.h"

namespace lexova {

OptionsPanel::OptionsPanel(QWidget* window, const GameConfig& config,
                           const std::function<void(QGroupBox* frame5)>& fillPlayerNames)
    : frame5_(controls::panel(window)) {
    frame5_->setObjectName(QStringLiteral("Frame5"));
    placeTwips(frame5_, 0, 0, config.frame5Size.width, config.frame5Size.height);
    // fillPlayerNames must hold a function: calling an empty one throws std::bad_function_call.
    fillPlayerNames(frame5_);

    const PanelTexts& texts = config.texts;
    frame1_ = controls::frame(frame5_, QString::fromStdString(texts.frame1Caption));
    placeTwips(frame1_, config.frame1);
    for (int i = 0; i < 5; ++i) {
        auto* button = controls::pictureOption(
            frame1_, QStringLiteral("skill%1").arg(i + 1),
            QString::fromStdString(texts.skillTips[static_cast<size_t>(i)]), &optGroup_, i);
        placeTwips(button, config.skillButton(i));
        // toggled fires for the button going off as well as for the one coming on, so the test of
        // on leaves one call per change: going from index 1 to 3 gives onSkill(3) alone. A
        // setChecked from code that changes the state fires it too.
        QObject::connect(button, &QAbstractButton::toggled, frame1_, [this, i](bool on) {
            if (on && onSkill) onSkill(i);
        });
        opt_[static_cast<size_t>(i)] = button;
    }

    frame3_ = controls::frame(frame5_, QString::fromStdString(config.frame3Caption));
    placeTwips(frame3_, config.frame3);

    frame2_ = controls::frame(frame5_, QString::fromStdString(texts.frame2Caption));
    placeTwips(frame2_, config.frame2);
    const QString soundPictures[] = {QStringLiteral("soundoff"), QStringLiteral("soundon")};
    for (int i = 0; i < 2; ++i) {
        auto* button = controls::pictureOption(
            frame2_, soundPictures[i],
            QString::fromStdString(texts.speakoptTips[static_cast<size_t>(i)]), &speakoptGroup_, i);
        placeTwips(button, config.speakopt[static_cast<size_t>(i)]);
        QObject::connect(button, &QAbstractButton::toggled, frame2_, [this, i](bool on) {
            if (on && onSound) onSound(i);
        });
        speakopt_[static_cast<size_t>(i)] = button;
    }

    repcom_ = new QPushButton(QString::fromStdString(texts.repcomCaption), frame5_);
    repcom_->setToolTip(QString::fromStdString(texts.repcomTip));
    placeTwips(repcom_, config.repcom);
    QObject::connect(repcom_, &QPushButton::clicked, frame5_, [this] {
        if (onReport) onReport();
    });

    command4_ = new PictureButton(frame5_, QStringLiteral("help"),
                                  QString::fromStdString(texts.command4Tip));
    // Help is asked for as soon as a mouse button goes down, while repcom_ waits for a full click.
    command4_->onMouseDown = [this](short, short, float, float) {
        if (onHelp) onHelp();
    };
    placeTwips(command4_, config.command4);
}

}  // namespace lexova
