#pragma once
// The frame a container shows around the property page: one tab with the page's caption and
// the OK, Cancel and Apply buttons. OK applies and closes unless a field was refused.

#include <QDialog>
#include <vector>

#include "kinemo/kinemo.h"

namespace kinemo::dialogs {

class CKinemoPropPage;

class CPropertyFrame : public QDialog {
    Q_OBJECT
  public:
    CPropertyFrame(QWidget* parent, std::vector<IKinemoDispatch*> objects);
    bool Apply();

  private:
    CKinemoPropPage* m_page;
};

}  // namespace kinemo::dialogs
