/*
 * Owns a property frame on the container's behalf, turns its outcomes into result codes, and holds
 * a module reference for as long as it lives.
 */
#include "dispatch/PropertyPageObject.h"

#include "dialogs/PropertyFrame.h"
#include "dispatch/ControlObject.h"

namespace kinemo::dispatch {

CPropertyPageObject::CPropertyPageObject(QWidget* parent, std::vector<IKinemoDispatch*> objects)
    : m_frame(new dialogs::CPropertyFrame(parent, std::move(objects))) {
    AddModuleReference();
}

CPropertyPageObject::~CPropertyPageObject() {
    delete m_frame.data();
    ReleaseModuleReference();
}

QWidget* CPropertyPageObject::Widget() { return m_frame.data(); }

HRESULT CPropertyPageObject::ShowModal() {
    // The frame can die with its parent first; the QPointer then reads as null.
    if (!m_frame) return E_UNEXPECTED;
    return m_frame->exec() == QDialog::Accepted ? S_OK : S_FALSE;
}

HRESULT CPropertyPageObject::Apply() {
    if (!m_frame) return E_UNEXPECTED;
    // S_FALSE means a field was refused and nothing was written.
    return m_frame->Apply() ? S_OK : S_FALSE;
}

void CPropertyPageObject::Release() { delete this; }

}  // namespace kinemo::dispatch
