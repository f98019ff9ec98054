#pragma once
// Dialog layouts are given in dialog units: a quarter of the dialog font's average character
// width horizontally, an eighth of its height vertically.

#include <QFont>
#include <QRect>

namespace kinemo::dialogs {

// The dialogs' font: "MS Sans Serif" 8, or the closest face the system has.
QFont DialogFont();

class CDialogUnits {
  public:
    explicit CDialogUnits(const QFont& font);
    QRect Rect(int x, int y, int width, int height) const;
    QSize Size(int width, int height) const;

  private:
    int m_baseX;
    int m_baseY;
};

}  // namespace kinemo::dialogs
