#include "frame/PlayerList.h"

#include <QAbstractItemView>

namespace lexova {

PlayerList::PlayerList(QWidget* parent) : QComboBox(parent) {}

void PlayerList::showPopup() {
    QComboBox::showPopup();
    QWidget* list = view()->window();
    if (list->width() <= width()) return;
    // Back to the box's left edge and width, where the list opens before it is widened.
    list->setGeometry(mapToGlobal(QPoint(0, 0)).x(), list->y(), width(), list->height());
}

}  // namespace lexova
