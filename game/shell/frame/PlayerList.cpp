#include "frame/PlayerList.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace lexova {

PlayerList::PlayerList(QWidget* parent) : QComboBox(parent) {
    // Entries are cut at the list's right edge, like the box's own text: the menu look of the
    // style would shorten them with an ellipsis in the middle, which brings the number into view.
    setItemDelegate(new QStyledItemDelegate(this));
    view()->setTextElideMode(Qt::ElideNone);
}

void PlayerList::showPopup() {
    QComboBox::showPopup();
    QWidget* list = view()->window();
    if (list->width() <= width()) return;
    // Back to the box's left edge and width, where the list opens before it is widened.
    list->setGeometry(mapToGlobal(QPoint(0, 0)).x(), list->y(), width(), list->height());
}

}  // namespace lexova
