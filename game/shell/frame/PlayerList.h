#pragma once
// Combo1, the drop-down list of players. Every entry carries the player's number 72 spaces after
// the name, out of sight beyond the width of the box; the open list keeps the width of the box so
// the numbers stay out of sight there too (the toolkit would widen it to the longest entry).

#include <QComboBox>

namespace lexova {

class PlayerList : public QComboBox {
  public:
    explicit PlayerList(QWidget* parent);
    void showPopup() override;
};

}  // namespace lexova
