#pragma once
// Combo1, the drop-down list of players. Every entry carries the player's number 72 spaces after
// the name, out of sight beyond the width of the box; the open list keeps the width of the box and
// cuts its entries at the edge, so the numbers stay out of sight there too (the toolkit would
// widen the list to the longest entry and shorten entries with an ellipsis in the middle).

#include <QComboBox>

namespace lexova {

class PlayerList : public QComboBox {
  public:
    explicit PlayerList(QWidget* parent);
    void showPopup() override;
};

}  // namespace lexova
