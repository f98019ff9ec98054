/*
 * Declares an object that owns one frame through a QPointer, which turns null if the frame's
 * parent deletes it first.
 */
#pragma once
// IKinemoPropertyPage over one property frame dialog.

#include <QPointer>
#include <vector>

#include "kinemo/kinemo.h"

namespace kinemo::dialogs {
class CPropertyFrame;
}

namespace kinemo::dispatch {

class CPropertyPageObject final : public IKinemoPropertyPage {
  public:
    CPropertyPageObject(QWidget* parent, std::vector<IKinemoDispatch*> objects);

    QWidget* Widget() override;
    HRESULT ShowModal() override;
    HRESULT Apply() override;
    void Release() override;

  private:
    // Private, so code outside the class destroys the object through Release.
    ~CPropertyPageObject();
    QPointer<dialogs::CPropertyFrame> m_frame;
};

}  // namespace kinemo::dispatch
