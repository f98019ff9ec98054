#pragma once
// How the frame's parts make and place their controls: positions in twips, the panels' light
// look over the black window, and the picture option buttons of a group.

#include <QString>

#include "play/GameConfig.h"

class QButtonGroup;
class QFont;
class QGroupBox;
class QWidget;

namespace lexova {

class PictureButton;

// Places a control given in twips (left, top, width, height) at the screen's twips per pixel.
void placeTwips(QWidget* control, double left, double top, double width, double height);
void placeTwips(QWidget* control, const TwipsRect& r);

namespace controls {

QFont sansSerif12();
// A captioned frame inside a panel.
QGroupBox* frame(QWidget* parent, const QString& caption);
// A panel floating over the stage: the light colours, the selected option button looks pressed.
QGroupBox* panel(QWidget* window);
// A checkable picture button, member `index` of group.
PictureButton* pictureOption(QWidget* parent, const QString& picture, const QString& toolTip,
                             QButtonGroup* group, int index);

}  // namespace controls
}  // namespace lexova
