#pragma once
// The control as the contract sees it: IKinemoControl over one CKinemoCtrl window. The window
// may die with its parent before the container releases the control; calls then fail.

#include <QPointer>

#include "kinemo/kinemo.h"

namespace kinemo::widget {
class CKinemoCtrl;
}

namespace kinemo::dispatch {

class CKinemoControlObject final : public IKinemoControl {
  public:
    CKinemoControlObject(IKinemoSite* site, IKinemoEventSink* sink);

    HRESULT GetIDsOfNames(const char* name, DISPID* id) override;
    int GetMemberCount() override;
    HRESULT GetMemberInfo(int index, MemberInfo* info) override;
    HRESULT Invoke(DISPID id, std::uint16_t flags, Variant* args, int argCount, Variant* result,
                   int* argErr) override;
    QWidget* Widget() override;
    HRESULT GetPages(GUID* pages, int* count) override;
    void Release() override;

  private:
    ~CKinemoControlObject();
    QPointer<widget::CKinemoCtrl> m_window;
};

// Live objects of the module (controls, property frames, server locks), for DllCanUnloadNow.
void AddModuleReference();
void ReleaseModuleReference();
int ModuleReferences();

}  // namespace kinemo::dispatch
