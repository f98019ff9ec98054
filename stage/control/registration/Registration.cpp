/*
 * Writes and removes the registry entries that lead to the module: its type library with two
 * interfaces, and the classes of the control and the property page. Registering and unregistering
 * both edit a CRegistryFile in two saved steps, type library first and classes second, and the
 * error code tells which step failed. Registering removes the old entries before writing new ones,
 * so keys from an earlier registration do not linger.
 */
#include "registration/Registration.h"

#include <filesystem>
#include <system_error>

#include "registration/RegistryFile.h"

namespace kinemo::registration {

namespace {

// Recompose on resize, cannot link inside, inside-out, activate when visible, set client site
// first.
constexpr unsigned kMiscStatus = 0x20191;
constexpr const char* kVersion = "1.0";

std::string ClassKey(const GUID& clsid) { return "CLSID\\" + GuidToString(clsid); }
std::string TypeLibKey() { return "TypeLib\\" + GuidToString(LIBID_KINEMOLib); }
std::string InterfaceKey(const GUID& iid) { return "Interface\\" + GuidToString(iid); }

void WriteTypeLib(CRegistryFile& reg, const std::string& modulePath) {
    const std::string lib = TypeLibKey() + "\\" + kVersion;
    reg.SetValue(lib, "@", TypeLibHelpString);
    reg.SetValue(lib + "\\0\\linux", "@", modulePath);
    reg.SetValue(lib + "\\FLAGS", "@", "0");
    reg.SetValue(lib + "\\HELPDIR", "@", "");
    const std::pair<GUID, const char*> interfaces[] = {{DIID__DKinemo, "_DKinemo"},
                                                       {DIID__DKinemoEvents, "_DKinemoEvents"}};
    for (const auto& [iid, name] : interfaces) {
        reg.SetValue(InterfaceKey(iid), "@", name);
        reg.SetValue(InterfaceKey(iid) + "\\TypeLib", "@", GuidToString(LIBID_KINEMOLib));
        reg.SetValue(InterfaceKey(iid) + "\\TypeLib", "Version", kVersion);
    }
}

void RemoveTypeLib(CRegistryFile& reg) {
    // The key above the version is removed, so whatever else is registered under this library id
    // goes with it.
    reg.RemoveTree(TypeLibKey());
    reg.RemoveTree(InterfaceKey(DIID__DKinemo));
    reg.RemoveTree(InterfaceKey(DIID__DKinemoEvents));
}

// The ProgID and CLSID keys name each other, so a class can be found from either side.
void WriteClass(CRegistryFile& reg, const GUID& clsid, const char* progId, const char* typeName,
                const std::string& modulePath) {
    const std::string key = ClassKey(clsid);
    reg.SetValue(key, "@", typeName);
    reg.SetValue(key + "\\InprocServer32", "@", modulePath);
    reg.SetValue(key + "\\ProgID", "@", progId);
    reg.SetValue(progId, "@", typeName);
    reg.SetValue(std::string(progId) + "\\CLSID", "@", GuidToString(clsid));
}

void WriteControlClass(CRegistryFile& reg, const std::string& modulePath) {
    WriteClass(reg, CLSID_Kinemo, ProgID_Kinemo, TypeName_Kinemo, modulePath);
    const std::string key = ClassKey(CLSID_Kinemo);
    // These keys get no value: their presence alone marks the class.
    reg.AddKey(key + "\\Control");
    reg.AddKey(key + "\\Insertable");
    reg.AddKey(std::string(ProgID_Kinemo) + "\\Insertable");
    reg.SetValue(key + "\\ToolboxBitmap32", "@", modulePath + ", 1");
    reg.SetValue(key + "\\MiscStatus", "@", "0");
    // to_string writes decimal, so 0x20191 is stored as "131473".
    reg.SetValue(key + "\\MiscStatus\\1", "@", std::to_string(kMiscStatus));
    reg.SetValue(key + "\\TypeLib", "@", GuidToString(LIBID_KINEMOLib));
    reg.SetValue(key + "\\Version", "@", kVersion);
}

void RemoveClasses(CRegistryFile& reg) {
    reg.RemoveTree(ClassKey(CLSID_Kinemo));
    reg.RemoveTree(ProgID_Kinemo);
    reg.RemoveTree(ClassKey(CLSID_KinemoPropPage));
    reg.RemoveTree(ProgID_KinemoPropPage);
}

}  // namespace

HRESULT RegisterServer(const std::string& modulePath) {
    CRegistryFile reg(RegistryFilePath());
    // Nothing is edited unless the file can be both written and loaded.
    if (!reg.Writable() || !reg.Load()) return SELFREG_E_TYPELIB;
    RemoveTypeLib(reg);
    WriteTypeLib(reg, modulePath);
    if (!reg.Save()) return SELFREG_E_TYPELIB;

    // The type library is already saved here and stays registered even if the second save fails.
    RemoveClasses(reg);
    WriteControlClass(reg, modulePath);
    WriteClass(reg, CLSID_KinemoPropPage, ProgID_KinemoPropPage, TypeName_KinemoPropPage,
               modulePath);
    if (!reg.Save()) return SELFREG_E_CLASS;
    return S_OK;
}

// S_FALSE means nothing was written: either there is no registry path, or the control's class
// already names a file that exists.
HRESULT RegisterIfUnregistered(const std::string& modulePath) {
    if (RegistryFilePath().empty()) return S_FALSE;
    const std::string registered = FindInprocServer(CLSID_Kinemo);
    std::error_code ec;
    // This form of exists reports errors through ec instead of throwing. A path that cannot be
    // checked counts as missing, and the module then registers itself.
    if (!registered.empty() && std::filesystem::exists(registered, ec)) return S_FALSE;
    return RegisterServer(modulePath);
}

HRESULT UnregisterServer() {
    CRegistryFile reg(RegistryFilePath());
    if (!reg.Writable()) return SELFREG_E_TYPELIB;
    // Like the platform, unregistering a type library that is not registered is a failure.
    if (!reg.Load() || !reg.HasKey(TypeLibKey() + "\\" + kVersion)) return SELFREG_E_TYPELIB;
    RemoveTypeLib(reg);
    if (!reg.Save()) return SELFREG_E_TYPELIB;

    RemoveClasses(reg);
    if (!reg.Save()) return SELFREG_E_CLASS;
    return S_OK;
}

}  // namespace kinemo::registration
