// LoadKinemoServer: find the module, open it, check its version, ask it for its class factories.
#include <dlfcn.h>

#include <fstream>
#include <utility>

#include "kinemo/kinemo.h"

namespace kinemo {

namespace {

// A module being loaded: closed again unless the load keeps it.
class OpenedModule {
  public:
    // RTLD_NOW makes a module with unresolved symbols fail here instead of at a later call;
    // RTLD_LOCAL keeps its symbols from serving libraries loaded afterwards.
    explicit OpenedModule(const std::string& path)
        : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~OpenedModule() {
        if (handle_) dlclose(handle_);
    }
    OpenedModule(const OpenedModule&) = delete;
    OpenedModule& operator=(const OpenedModule&) = delete;

    bool IsOpen() const { return handle_ != nullptr; }
    template <class Function>
    Function Symbol(const char* name) const {
        return reinterpret_cast<Function>(dlsym(handle_, name));
    }
    // Hands the handle to the caller and leaves null behind, which turns the destructor's dlclose
    // off.
    void* Keep() { return std::exchange(handle_, nullptr); }

  private:
    void* handle_;
};

// The module a host loads: the program folder's own copy first, else the registered one.
std::string ModuleToLoad(const GUID& clsid, const std::string& programFolder) {
    if (!programFolder.empty()) {
        std::string own = programFolder + "/libkinemo.so";
        // Being readable is enough to be chosen: if this copy then fails to load or has the wrong
        // version, the registered module is not tried instead.
        if (std::ifstream(own)) return own;
    }
    return FindInprocServer(clsid);
}

std::string NeededVersion() {
    return std::to_string(KINEMO_VERSION.major) + "." + std::to_string(KINEMO_VERSION.minor) +
           " or a later " + std::to_string(KINEMO_VERSION.major) + ".x";
}

}  // namespace

// Runs the checks in order and returns at the first failure; the local OpenedModule then closes
// the library. server must not be null and is written only after every check has passed, while
// error may be null.
HRESULT LoadKinemoServer(const GUID& clsid, const std::string& programFolder, LoadedServer* server,
                         std::string* error) {
    const auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return CLASS_E_CLASSNOTAVAILABLE;
    };
    const std::string path = ModuleToLoad(clsid, programFolder);
    if (path.empty())
        return fail((programFolder.empty() ? std::string()
                                           : "no libkinemo.so in " + programFolder + " and ") +
                    "Kinemo is not registered");
    OpenedModule module(path);
    if (!module.IsOpen()) {
        // dlerror clears its message when read, so it is called once and the result kept.
        const char* why = dlerror();
        return fail(path + ": " + (why ? why : "cannot load"));
    }
    const auto getVersion = module.Symbol<PFN_DllGetVersion>("DllGetVersion");
    KinemoVersion version = {};
    if (!getVersion || getVersion(&version) != S_OK) return fail(path + ": no DllGetVersion");
    // Checked before any factory is requested, because an incompatible module may not follow these
    // interfaces. With 1.5 here, a module of 1.6 passes, while 1.4 and 2.0 are refused.
    if (!IsCompatibleVersion(version))
        return fail(path + ": version " + VersionToString(version) + ", this program needs " +
                    NeededVersion());
    const auto getClassObject = module.Symbol<PFN_DllGetClassObject>("DllGetClassObject");
    void* controls = nullptr;
    void* pages = nullptr;
    // The control factory is requested for the caller's clsid, the page factory for a fixed class.
    // Both must succeed, since callers get them together.
    if (!getClassObject || getClassObject(&clsid, &IID_IKinemoControlFactory, &controls) != S_OK ||
        getClassObject(&CLSID_KinemoPropPage, &IID_IKinemoPropPageFactory, &pages) != S_OK)
        return fail(path + ": no Kinemo class factory");
    // From here the library stays open: both factory pointers lead into its code and would dangle
    // after a dlclose.
    server->module = module.Keep();
    server->path = path;
    server->version = version;
    server->controls = static_cast<IKinemoControlFactory*>(controls);
    server->pages = static_cast<IKinemoPropPageFactory*>(pages);
    return S_OK;
}

}  // namespace kinemo
