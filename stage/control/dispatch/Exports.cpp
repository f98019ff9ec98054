// The module's exports, its class factories, and registration at load.

#include <dlfcn.h>

#include <QApplication>
#include <climits>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "dispatch/ControlObject.h"
#include "dispatch/PropertyPageObject.h"
#include "kinemo/kinemo.h"
#include "registration/Registration.h"
#include "resources/Resources.h"

namespace kinemo::dispatch {

namespace {

HRESULT GuardedCall(auto&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT Lock(bool lock) {
    lock ? AddModuleReference() : ReleaseModuleReference();
    return S_OK;
}

class CControlFactory final : public IKinemoControlFactory {
  public:
    HRESULT CreateControl(IKinemoSite* site, IKinemoEventSink* sink,
                          IKinemoControl** control) override {
        if (!control) return E_POINTER;
        *control = nullptr;
        // The control is a widget: it needs the application object of the container's GUI thread.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return E_UNEXPECTED;
        return GuardedCall([&] {
            *control = new CKinemoControlObject(site, sink);
            return S_OK;
        });
    }
    HRESULT GetToolboxBitmap(QImage* bitmap) override {
        if (!bitmap) return E_POINTER;
        return GuardedCall([&] {
            *bitmap = resources::ToolboxPicture();
            return S_OK;
        });
    }
    HRESULT LockServer(bool lock) override { return Lock(lock); }
};

class CPropPageFactory final : public IKinemoPropPageFactory {
  public:
    HRESULT CreatePropertyFrame(QWidget* parent, IKinemoDispatch* const* objects, int objectCount,
                                IKinemoPropertyPage** page) override {
        if (!page) return E_POINTER;
        *page = nullptr;
        if (objectCount < 0 || (objectCount > 0 && !objects)) return E_INVALIDARG;
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return E_UNEXPECTED;
        return GuardedCall([&] {
            *page = new CPropertyPageObject(
                parent, std::vector<IKinemoDispatch*>(objects, objects + objectCount));
            return S_OK;
        });
    }
    HRESULT LockServer(bool lock) override { return Lock(lock); }
};

CControlFactory g_controlFactory;
CPropPageFactory g_propPageFactory;

// The module's real file, resolved when it is first asked for (at load): the path a process
// loaded the module by may be a link that is gone by the time the module registers again.
const std::string& ModulePath() {
    static const std::string path = [] {
        static const char marker = 0;
        Dl_info info{};
        if (!dladdr(&marker, &info) || !info.dli_fname) return std::string();
        char resolved[PATH_MAX];
        return realpath(info.dli_fname, resolved) ? std::string(resolved)
                                                  : std::string(info.dli_fname);
    }();
    return path;
}

// A load registers the module only where the registry names no module that still exists, so a
// copy loaded by a test or a developer build never takes the class over from an installed one.
// The result is not needed here.
struct RegisterAtLoad {
    RegisterAtLoad() {
        GuardedCall([] { return registration::RegisterIfUnregistered(ModulePath()); });
    }
} g_registerAtLoad;

}  // namespace

}  // namespace kinemo::dispatch

using namespace kinemo;

extern "C" {

KINEMO_EXPORT HRESULT DllGetClassObject(const GUID* clsid, const GUID* iid, void** object) {
    if (!clsid || !iid || !object) return E_POINTER;
    *object = nullptr;
    if (*clsid == CLSID_Kinemo) {
        if (!(*iid == IID_IKinemoControlFactory)) return E_NOINTERFACE;
        *object = static_cast<IKinemoControlFactory*>(&dispatch::g_controlFactory);
        return S_OK;
    }
    if (*clsid == CLSID_KinemoPropPage) {
        if (!(*iid == IID_IKinemoPropPageFactory)) return E_NOINTERFACE;
        *object = static_cast<IKinemoPropPageFactory*>(&dispatch::g_propPageFactory);
        return S_OK;
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

KINEMO_EXPORT HRESULT DllCanUnloadNow() {
    return dispatch::ModuleReferences() == 0 ? S_OK : S_FALSE;
}

KINEMO_EXPORT HRESULT DllRegisterServer() {
    return dispatch::GuardedCall(
        [] { return registration::RegisterServer(dispatch::ModulePath()); });
}

KINEMO_EXPORT HRESULT DllUnregisterServer() {
    return dispatch::GuardedCall([] { return registration::UnregisterServer(); });
}

KINEMO_EXPORT HRESULT DllGetVersion(KinemoVersion* version) {
    if (!version) return E_POINTER;
    *version = KINEMO_VERSION;
    return S_OK;
}

}  // extern "C"
