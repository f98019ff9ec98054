#pragma once
// Hosting contract of the Kinemo sprite-stage control (libkinemo.so).
//
// This header is all a container needs to embed the control:
//
//   1. Find the module. A program ships libkinemo.so in its own folder and loads that one; only
//      when its folder has none does it ask the per-user registry file
//      (kinemo::FindInprocServer(CLSID_Kinemo), kinemo::RegistryFilePath()). A module registers
//      itself when it is loaded and the registry names no existing module for the class.
//   2. dlopen() the module, look up "DllGetVersion" and refuse a module whose version
//      IsCompatibleVersion() rejects: it does not keep the promises of this header.
//   3. Look up "DllGetClassObject" (type PFN_DllGetClassObject);
//      DllGetClassObject(&CLSID_Kinemo, &IID_IKinemoControlFactory, &p) gives the control's
//      class factory. (kinemo::LoadKinemoServer does steps 1 to 3.)
//      CreateControl(site, sink, &control) makes one control as a child window of
//      site->ParentWidget(). The container places it (the extender properties Left and Top are
//      the container's: it moves control->Widget()). A QApplication must exist.
//   4. Call the control through IKinemoDispatch::Invoke by DISPID (the table below), with the
//      arguments in automation order: the LAST argument is args[0].
//   5. Events arrive at IKinemoEventSink::OnEvent with the event DISPIDs below, arguments again in
//      automation order.
//   6. control->Release() destroys the control and its window. If the parent window is destroyed
//      first, the control's window goes with it; every later Invoke then fails with
//      E_UNEXPECTED, and Release() is still required.
//
// Everything runs on the thread that owns the widgets (the Qt GUI thread). No call throws: every
// failure is a result code. Strings cross the boundary as copies.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

class QImage;
class QWidget;

namespace kinemo {

// ---------------------------------------------------------------------------------------------
// Result codes (the values of the component object model, so that logs read the same).

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);
inline constexpr HRESULT SELFREG_E_TYPELIB = static_cast<HRESULT>(0x80040200u);
inline constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);

inline constexpr bool Succeeded(HRESULT hr) { return hr >= 0; }

// ---------------------------------------------------------------------------------------------
// Version of the control and of this contract: 1.5.0.1. The module's file carries it too
// (libkinemo.so.1.5.0.1, SONAME libkinemo.so.1). A host built with this header understands a
// module of the same major version and of this minor version or a later one.

struct KinemoVersion {
    std::uint16_t major;
    std::uint16_t minor;
    std::uint16_t build;
    std::uint16_t revision;
};

inline constexpr KinemoVersion KINEMO_VERSION = {1, 5, 0, 1};

inline constexpr bool IsCompatibleVersion(const KinemoVersion& module) {
    return module.major == KINEMO_VERSION.major && module.minor >= KINEMO_VERSION.minor;
}

// "1.5.0.1"
inline std::string VersionToString(const KinemoVersion& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.build) +
           "." + std::to_string(v.revision);
}

// ---------------------------------------------------------------------------------------------
// Identities.

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

inline constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}

// "{32ACDEC3-C52B-11D0-9227-444553540000}", upper-case hex, as the registry file writes it.
inline std::string GuidToString(const GUID& g) {
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
                  g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

// Type library KINEMOLib, version 1.0, "Kinemo OLE Control module".
inline constexpr GUID LIBID_KINEMOLib = {
    0x32ACDEC0, 0xC52B, 0x11D0, {0x92, 0x27, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr GUID DIID__DKinemo = {
    0x32ACDEC1, 0xC52B, 0x11D0, {0x92, 0x27, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr GUID DIID__DKinemoEvents = {
    0x32ACDEC2, 0xC52B, 0x11D0, {0x92, 0x27, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr GUID CLSID_Kinemo = {
    0x32ACDEC3, 0xC52B, 0x11D0, {0x92, 0x27, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr GUID CLSID_KinemoPropPage = {
    0x32ACDEC4, 0xC52B, 0x11D0, {0x92, 0x27, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// The class-factory interfaces of this contract, asked for in DllGetClassObject.
inline constexpr GUID IID_IKinemoControlFactory = {
    0x8A3F51E0, 0x6B2C, 0x4D1E, {0x9B, 0x47, 0x2C, 0x61, 0x0D, 0x35, 0xA1, 0x01}};
inline constexpr GUID IID_IKinemoPropPageFactory = {
    0x8A3F51E0, 0x6B2C, 0x4D1E, {0x9B, 0x47, 0x2C, 0x61, 0x0D, 0x35, 0xA1, 0x02}};

inline constexpr const char* ProgID_Kinemo = "KINEMO.KinemoCtrl.1";
inline constexpr const char* ProgID_KinemoPropPage = "KINEMO.KinemoPropPage.1";
inline constexpr const char* TypeName_Kinemo = "Kinemo Animation Control";
inline constexpr const char* TypeName_KinemoPropPage = "Kinemo Property Page";
inline constexpr const char* TypeLibHelpString = "Kinemo OLE Control module";

// ---------------------------------------------------------------------------------------------
// Dispatch identifiers of _DKinemo (methods and properties) and _DKinemoEvents (events).

using DISPID = std::int32_t;

enum : DISPID {
    DISPID_AutoSize = 1,         // property, BOOL
    DISPID_Width = 2,            // property, short
    DISPID_Height = 3,           // property, short
    DISPID_Fps = 4,              // property, short
    DISPID_UpdateStage = 5,      // () -> BOOL
    DISPID_CreateSprite = 6,     // (picName: string, width, height: short) -> short
    DISPID_HitTest = 7,          // (x, y: short) -> short
    DISPID_MoveSprite = 8,       // (index, x, y, frame: short) -> BOOL
    DISPID_DeleteSprite = 9,     // (index: short) -> BOOL
    DISPID_CloneSprite = 10,     // (src, x, y: short) -> short
    DISPID_CollisionCheck = 11,  // (index1, index2: short, accurate: BOOL) -> BOOL
    DISPID_PasteSprite = 12,     // (index, x, y, frame: short) -> BOOL
    DISPID_PlayMusicFile = 13,   // (sndName: string) -> nothing
    DISPID_PlaySoundFile = 14,   // (sndName: string) -> nothing
    DISPID_GetSpriteTotal = 15,  // () -> short
    DISPID_DrawFullStage = 16,   // () -> BOOL
    DISPID_MoveBackground = 17,  // (x, y: short) -> BOOL
    DISPID_ScaleSprite = 18,     // (index, percent: short) -> BOOL
    DISPID_LoadBackground = 19,  // (bgName: string, keepSprites: BOOL) -> BOOL
    DISPID_LoadScrollingBackground =
        20,                    // (bgName: string, keepSprites: BOOL, width, height: short) -> BOOL
    DISPID_ZOrderSprite = 21,  // (index, zorder: short) -> BOOL
    DISPID_ABOUTBOX = -552,    // () -> nothing; shows the about box modally
};

enum : DISPID {
    DISPID_Timer = 1,        // ()
    DISPID_CLICK = -600,     // ()
    DISPID_DBLCLICK = -601,  // ()
    DISPID_KEYDOWN = -602,   // (KeyCode: short by reference, Shift: short)
    DISPID_KEYUP = -604,     // (KeyCode: short by reference, Shift: short)
    DISPID_MOUSEDOWN =
        -605,  // (Button, Shift: short, x, y: short pixels from the control's corner)
    DISPID_MOUSEMOVE = -606,  // as MouseDown
    DISPID_MOUSEUP = -607,    // as MouseDown
};

// Button values: left 1, right 2, middle 4. Shift values: shift 1, ctrl 2, alt 4.
// KeyCode values are the virtual-key codes of the original platform ('A'..'Z', '0'..'9',
// 0x0D Enter, 0x1B Escape, 0x20 Space, 0x25..0x28 arrows, 0x70.. F1..).

// Invoke flags.
enum : std::uint16_t {
    DISPATCH_METHOD = 1,
    DISPATCH_PROPERTYGET = 2,
    DISPATCH_PROPERTYPUT = 4,
};

// ---------------------------------------------------------------------------------------------
// Variants: the few types of the dispatch table.

enum class VarType : std::uint16_t {
    Empty = 0,
    Short = 2,   // 16-bit signed
    String = 8,  // narrow string, used as a file name
    Bool = 11,   // -1 (true) or 0 (false), held in iVal
};

struct Variant {
    VarType vt = VarType::Empty;
    std::int16_t iVal = 0;  // Short and Bool
    std::string strVal;     // String

    static Variant FromShort(std::int16_t v) { return {VarType::Short, v, {}}; }
    static Variant FromBool(bool v) {
        return {VarType::Bool, static_cast<std::int16_t>(v ? -1 : 0), {}};
    }
    static Variant FromString(std::string v) { return {VarType::String, 0, std::move(v)}; }

    bool boolValue() const { return iVal != 0; }
};

// ---------------------------------------------------------------------------------------------
// Interfaces. All pointers returned by the module stay owned by it until Release().

// What a member of the dispatch table looks like, for tools that call by name.
struct MemberInfo {
    DISPID id;
    const char* name;
    bool isProperty;
    VarType result;  // Empty: no result
    int paramCount;
    VarType params[4];          // declaration order
    const char* paramNames[4];  // declaration order
};

class IKinemoDispatch {
  public:
    // Name -> DISPID, case-insensitive ("CreateSprite", "fps", "AboutBox").
    virtual HRESULT GetIDsOfNames(const char* name, DISPID* id) = 0;
    // Describes member number index (0 .. count - 1); count via GetMemberCount.
    virtual int GetMemberCount() = 0;
    virtual HRESULT GetMemberInfo(int index, MemberInfo* info) = 0;
    // flags: DISPATCH_METHOD for methods; DISPATCH_PROPERTYGET / DISPATCH_PROPERTYPUT for
    // properties (a put takes the new value as args[0]). args: argCount values in automation
    // order, last argument first. Short parameters accept Short or Bool variants, BOOL parameters
    // Bool or Short (non-zero is true), string parameters only String. result may be null.
    // DISP_E_MEMBERNOTFOUND, DISP_E_BADPARAMCOUNT and DISP_E_TYPEMISMATCH (with *argErr, if
    // given, the automation-order index of the bad argument) report misuse.
    virtual HRESULT Invoke(DISPID id, std::uint16_t flags, Variant* args, int argCount,
                           Variant* result, int* argErr) = 0;

  protected:
    ~IKinemoDispatch() = default;
};

class IKinemoEventSink {
  public:
    // args in automation order (last argument first). For KeyDown and KeyUp the KeyCode
    // argument (args[1]) is passed by reference: the sink may change it.
    virtual void OnEvent(DISPID id, Variant* args, int argCount) = 0;

  protected:
    ~IKinemoEventSink() = default;
};

// The container's side of one embedded control.
class IKinemoSite {
  public:
    virtual QWidget* ParentWidget() = 0;
    // The control asks to be resized to width x height pixels (Width/Height and background
    // loads). Return true when the container resized control->Widget() itself; on false the
    // control resizes its window to the request.
    virtual bool RequestResize(int width, int height) = 0;

  protected:
    ~IKinemoSite() = default;
};

class IKinemoControl : public IKinemoDispatch {
  public:
    virtual QWidget* Widget() = 0;  // null once the window has been destroyed
    // The property pages the control names (ISpecifyPropertyPages): *count = 1 and
    // CLSID_KinemoPropPage when pages is not null.
    virtual HRESULT GetPages(GUID* pages, int* count) = 0;
    virtual void Release() = 0;

  protected:
    ~IKinemoControl() = default;
};

class IKinemoControlFactory {
  public:
    // site and sink must outlive the control (or be null: no events, the control resizes itself).
    virtual HRESULT CreateControl(IKinemoSite* site, IKinemoEventSink* sink,
                                  IKinemoControl** control) = 0;
    // The 16 x 15 picture a designer shows for the control in its toolbox (the registry names it
    // as "<module>, 1").
    virtual HRESULT GetToolboxBitmap(QImage* bitmap) = 0;
    virtual HRESULT LockServer(bool lock) = 0;

  protected:
    ~IKinemoControlFactory() = default;
};

// A property frame (OK, Cancel, Apply) holding the control's property page. The page reads its
// values from the first object and writes changed values to every object, by property name,
// through IKinemoDispatch.
class IKinemoPropertyPage {
  public:
    virtual QWidget* Widget() = 0;    // the frame, a dialog
    virtual HRESULT ShowModal() = 0;  // S_OK after OK, S_FALSE after Cancel
    virtual HRESULT Apply() = 0;      // S_OK, or S_FALSE when a field was refused
    virtual void Release() = 0;

  protected:
    ~IKinemoPropertyPage() = default;
};

class IKinemoPropPageFactory {
  public:
    virtual HRESULT CreatePropertyFrame(QWidget* parent, IKinemoDispatch* const* objects,
                                        int objectCount, IKinemoPropertyPage** page) = 0;
    virtual HRESULT LockServer(bool lock) = 0;

  protected:
    ~IKinemoPropPageFactory() = default;
};

// ---------------------------------------------------------------------------------------------
// Exports of libkinemo.so (C linkage).

using PFN_DllGetClassObject = HRESULT (*)(const GUID* clsid, const GUID* iid, void** object);
using PFN_DllCanUnloadNow = HRESULT (*)();
using PFN_DllRegisterServer = HRESULT (*)();
using PFN_DllUnregisterServer = HRESULT (*)();
// The module's version (its KINEMO_VERSION); E_POINTER for a null pointer.
using PFN_DllGetVersion = HRESULT (*)(KinemoVersion* version);

// ---------------------------------------------------------------------------------------------
// The per-user registry file: $XDG_DATA_HOME/kinemo/registry.ini ($HOME/.local/share when
// XDG_DATA_HOME is unset or empty; none at all when both are unset or empty: nothing is then
// registered or found). Sections are registry keys, "@" is a key's default value:
//
//   [CLSID\{32ACDEC3-C52B-11D0-9227-444553540000}]
//   @=Kinemo Animation Control
//   [CLSID\{32ACDEC3-C52B-11D0-9227-444553540000}\InprocServer32]
//   @=/opt/lexova/libkinemo.so
//   [KINEMO.KinemoCtrl.1\CLSID]
//   @={32ACDEC3-C52B-11D0-9227-444553540000}

inline std::string RegistryFilePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::string(data) + "/kinemo/registry.ini";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/kinemo/registry.ini";
    return {};
}

// The value of name in section key of the registry file; empty when absent.
inline std::string ReadRegistryValue(const std::string& key, const std::string& name = "@") {
    const std::string path = RegistryFilePath();
    if (path.empty()) return {};
    std::ifstream in(path);
    std::string line;
    bool inKey = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inKey = line == "[" + key + "]";
        } else if (inKey && line.compare(0, name.size() + 1, name + "=") == 0) {
            return line.substr(name.size() + 1);
        }
    }
    return {};
}

// Path of the module that serves clsid, from the registry file; empty when not registered.
inline std::string FindInprocServer(const GUID& clsid) {
    return ReadRegistryValue("CLSID\\" + GuidToString(clsid) + "\\InprocServer32");
}

// "{...}" -> GUID; false when the text is not a class identity.
inline bool GuidFromString(const std::string& text, GUID* guid) {
    unsigned d1 = 0, d2 = 0, d3 = 0, b[8] = {};
    char close = 0;
    if (text.size() != 38 ||
        std::sscanf(text.c_str(), "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x%c", &d1, &d2, &d3, &b[0],
                    &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &close) != 12 ||
        close != '}')
        return false;
    guid->Data1 = d1;
    guid->Data2 = static_cast<std::uint16_t>(d2);
    guid->Data3 = static_cast<std::uint16_t>(d3);
    for (int i = 0; i < 8; ++i) guid->Data4[i] = static_cast<std::uint8_t>(b[i]);
    return true;
}

// ProgID ("KINEMO.KinemoCtrl.1") -> class identity; false when not registered.
inline bool ClassIdFromProgId(const std::string& progId, GUID* clsid) {
    return GuidFromString(ReadRegistryValue(progId + "\\CLSID"), clsid);
}

// ---------------------------------------------------------------------------------------------
// Loading the server: steps 1 to 3 of the top of this file in one call.

struct LoadedServer {
    void* module = nullptr;  // stays loaded for the life of the process
    std::string path;
    KinemoVersion version = {};
    IKinemoControlFactory* controls = nullptr;
    IKinemoPropPageFactory* pages = nullptr;
};

// Loads the module of clsid (normally CLSID_Kinemo): programFolder + "/libkinemo.so" when that
// file exists, otherwise the module the registry file names. Checks its version and asks it for
// the control's and the property page's class factories. On failure *error names the module
// tried and what is missing ("...: no DllGetVersion", "...: version 2.0.0.0, this program needs
// 1.5 or a later 1.x"), or says that there was none to try.
inline HRESULT LoadKinemoServer(const GUID& clsid, const std::string& programFolder,
                                LoadedServer* server, std::string* error) {
    const auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return CLASS_E_CLASSNOTAVAILABLE;
    };
    std::string path = programFolder.empty() ? std::string() : programFolder + "/libkinemo.so";
    if (path.empty() || !std::ifstream(path)) path = FindInprocServer(clsid);
    if (path.empty())
        return fail((programFolder.empty() ? std::string()
                                           : "no libkinemo.so in " + programFolder + " and ") +
                    "Kinemo is not registered");
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        return fail(path + ": " + (why ? why : "cannot load"));
    }
    const auto refuse = [&](const std::string& why) {
        dlclose(module);
        return fail(path + ": " + why);
    };
    auto getVersion = reinterpret_cast<PFN_DllGetVersion>(dlsym(module, "DllGetVersion"));
    KinemoVersion version = {};
    if (!getVersion || getVersion(&version) != S_OK) return refuse("no DllGetVersion");
    if (!IsCompatibleVersion(version))
        return refuse("version " + VersionToString(version) + ", this program needs " +
                      std::to_string(KINEMO_VERSION.major) + "." +
                      std::to_string(KINEMO_VERSION.minor) + " or a later " +
                      std::to_string(KINEMO_VERSION.major) + ".x");
    auto getClassObject =
        reinterpret_cast<PFN_DllGetClassObject>(dlsym(module, "DllGetClassObject"));
    void* controls = nullptr;
    void* pages = nullptr;
    if (!getClassObject || getClassObject(&clsid, &IID_IKinemoControlFactory, &controls) != S_OK ||
        getClassObject(&CLSID_KinemoPropPage, &IID_IKinemoPropPageFactory, &pages) != S_OK)
        return refuse("no Kinemo class factory");
    server->module = module;
    server->path = path;
    server->version = version;
    server->controls = static_cast<IKinemoControlFactory*>(controls);
    server->pages = static_cast<IKinemoPropPageFactory*>(pages);
    return S_OK;
}

}  // namespace kinemo

#define KINEMO_EXPORT __attribute__((visibility("default")))

extern "C" {
KINEMO_EXPORT kinemo::HRESULT DllGetClassObject(const kinemo::GUID* clsid, const kinemo::GUID* iid,
                                                void** object);
KINEMO_EXPORT kinemo::HRESULT DllCanUnloadNow();
KINEMO_EXPORT kinemo::HRESULT DllRegisterServer();
KINEMO_EXPORT kinemo::HRESULT DllUnregisterServer();
KINEMO_EXPORT kinemo::HRESULT DllGetVersion(kinemo::KinemoVersion* version);
}
