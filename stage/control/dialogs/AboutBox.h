#pragma once
// Dialog 1: "About Kinemo Control", the control's icon, its name and version, and OK.

#include <QDialog>

namespace kinemo::dialogs {

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent);
};

}  // namespace kinemo::dialogs
