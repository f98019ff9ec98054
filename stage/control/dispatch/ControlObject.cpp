/*
 * Forwards the container's calls to a window it creates and later deletes, and keeps the module's
 * count of live objects. Name and member queries read the member table and work without the
 * window, while Invoke needs it. Constructing an object adds one module reference and destroying
 * it takes one away.
 */
#include "dispatch/ControlObject.h"

#include <atomic>
#include <new>

#include "dispatch/DispatchTable.h"
#include "widget/KinemoCtrl.h"

namespace kinemo::dispatch {

namespace {
std::atomic<int> g_moduleReferences{0};
}

void AddModuleReference() { ++g_moduleReferences; }
void ReleaseModuleReference() { --g_moduleReferences; }
int ModuleReferences() { return g_moduleReferences; }

CKinemoControlObject::CKinemoControlObject(IKinemoSite* site, IKinemoEventSink* sink)
    : m_window(new widget::CKinemoCtrl(site ? site->ParentWidget() : nullptr, site, sink)) {
    AddModuleReference();
}

CKinemoControlObject::~CKinemoControlObject() {
    // The QPointer is null once the window has died with its parent, and deleting null does
    // nothing.
    delete m_window.data();
    ReleaseModuleReference();
}

HRESULT CKinemoControlObject::GetIDsOfNames(const char* name, DISPID* id) {
    return FindMember(name, id);
}

int CKinemoControlObject::GetMemberCount() { return static_cast<int>(Members().size()); }

HRESULT CKinemoControlObject::GetMemberInfo(int index, MemberInfo* info) {
    if (!info) return E_POINTER;
    if (index < 0 || index >= GetMemberCount()) return E_INVALIDARG;
    *info = Members()[static_cast<std::size_t>(index)];
    return S_OK;
}

HRESULT CKinemoControlObject::Invoke(DISPID id, std::uint16_t flags, Variant* args, int argCount,
                                     Variant* result, int* argErr) {
    if (!m_window) return E_UNEXPECTED;
    // Exceptions from the member functions end here and reach the caller as result codes.
    try {
        return dispatch::Invoke(*m_window, id, flags, args, argCount, result, argErr);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

QWidget* CKinemoControlObject::Widget() { return m_window.data(); }

HRESULT CKinemoControlObject::GetPages(GUID* pages, int* count) {
    if (!count) return E_POINTER;
    *count = 1;
    // With pages null only the count is given, so a caller can size its array first.
    if (pages) pages[0] = CLSID_KinemoPropPage;
    return S_OK;
}

// There is no reference count: one call destroys the object, and the pointer must not be used
// afterwards.
void CKinemoControlObject::Release() { delete this; }

}  // namespace kinemo::dispatch
