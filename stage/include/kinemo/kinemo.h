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
//
// This header only declares. The functions it declares (the text forms of identities and
// versions, the registry lookups and the loader) are in the static library kinemo_hosting,
// which the build target kinemo_contract brings along.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <type_traits>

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
std::string VersionToString(const KinemoVersion& v);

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
std::string GuidToString(const GUID& g);
// "{...}" -> GUID; false when the text is not a class identity.
bool GuidFromString(const std::string& text, GUID* guid);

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

// The members of _DKinemo: the one list from which the DISPIDs below, the member table
// (kMemberTable), the control's Invoke and the hosts' checks of their proxies are all made.
//   PROPERTY(name, DISPID, type)                           read (get) and written (put)
//   METHOD(name, DISPID, result(parameters), (parameter names))
// Types are those of the variants, written as C++ types: short (Short), bool (BOOL, -1/0),
// std::string (String, a file name); a void result is none. Adding a member here makes the
// compiler name every place that does not serve it yet.
#define KINEMO_MEMBERS(PROPERTY, METHOD)                                                      \
    PROPERTY(AutoSize, 1, bool)                                                               \
    PROPERTY(Width, 2, short)                                                                 \
    PROPERTY(Height, 3, short)                                                                \
    PROPERTY(Fps, 4, short)                                                                   \
    METHOD(UpdateStage, 5, bool(), ())                                                        \
    METHOD(CreateSprite, 6, short(std::string, short, short), ("picName", "width", "height")) \
    METHOD(HitTest, 7, short(short, short), ("x", "y"))                                       \
    METHOD(MoveSprite, 8, bool(short, short, short, short), ("index", "x", "y", "frame"))     \
    METHOD(DeleteSprite, 9, bool(short), ("index"))                                           \
    METHOD(CloneSprite, 10, short(short, short, short), ("src", "x", "y"))                    \
    METHOD(CollisionCheck, 11, bool(short, short, bool), ("index1", "index2", "accurate"))    \
    METHOD(PasteSprite, 12, bool(short, short, short, short), ("index", "x", "y", "frame"))   \
    METHOD(PlayMusicFile, 13, void(std::string), ("sndName"))                                 \
    METHOD(PlaySoundFile, 14, void(std::string), ("sndName"))                                 \
    METHOD(GetSpriteTotal, 15, short(), ())                                                   \
    METHOD(DrawFullStage, 16, bool(), ())                                                     \
    METHOD(MoveBackground, 17, bool(short, short), ("x", "y"))                                \
    METHOD(ScaleSprite, 18, bool(short, short), ("index", "percent"))                         \
    METHOD(LoadBackground, 19, bool(std::string, bool), ("bgName", "keepSprites"))            \
    METHOD(LoadScrollingBackground, 20, bool(std::string, bool, short, short),                \
           ("bgName", "keepSprites", "width", "height"))                                      \
    METHOD(ZOrderSprite, 21, bool(short, short), ("index", "zorder"))                         \
    METHOD(AboutBox, -552, void(), ()) /* shows the about box modally */

#define KINEMO_DISPID_ENUMERATOR(name, id, ...) DISPID_##name = id,
enum : DISPID { KINEMO_MEMBERS(KINEMO_DISPID_ENUMERATOR, KINEMO_DISPID_ENUMERATOR) };
#undef KINEMO_DISPID_ENUMERATOR

// The stock name of AboutBox's number.
inline constexpr DISPID DISPID_ABOUTBOX = DISPID_AboutBox;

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

// The variant type of each C++ type of the member list.
template <class T>
struct VariantTypeOf;
template <>
struct VariantTypeOf<void> : std::integral_constant<VarType, VarType::Empty> {};
template <>
struct VariantTypeOf<short> : std::integral_constant<VarType, VarType::Short> {};
template <>
struct VariantTypeOf<bool> : std::integral_constant<VarType, VarType::Bool> {};
template <>
struct VariantTypeOf<std::string> : std::integral_constant<VarType, VarType::String> {};

template <class T>
constexpr MemberInfo PropertyInfo(DISPID id, const char* name) {
    return {id, name, true, VariantTypeOf<T>::value, 0, {}, {}};
}

template <class Signature>
struct MethodDescription;
template <class R, class... P>
struct MethodDescription<R(P...)> {
    static constexpr MemberInfo Describe(DISPID id, const char* name,
                                         std::initializer_list<const char*> names) {
        MemberInfo info{
            id, name, false, VariantTypeOf<R>::value, sizeof...(P), {VariantTypeOf<P>::value...},
            {}};
        // A name list that does not fit the parameters leaves a count IsWellFormed refuses.
        if (names.size() != sizeof...(P)) info.paramCount = -1;
        std::size_t i = 0;
        for (const char* parameter : names)
            if (i < 4) info.paramNames[i++] = parameter;
        return info;
    }
};

// The member table: every member of KINEMO_MEMBERS described, in the order of the list.
#define KINEMO_UNPARENTHESIZE(...) __VA_ARGS__
#define KINEMO_PROPERTY_INFO(name, id, type) PropertyInfo<type>(DISPID_##name, #name),
#define KINEMO_METHOD_INFO(name, id, signature, names) \
    MethodDescription<signature>::Describe(DISPID_##name, #name, {KINEMO_UNPARENTHESIZE names}),
inline constexpr MemberInfo kMemberTable[] = {
    KINEMO_MEMBERS(KINEMO_PROPERTY_INFO, KINEMO_METHOD_INFO)};
#undef KINEMO_METHOD_INFO
#undef KINEMO_PROPERTY_INFO
#undef KINEMO_UNPARENTHESIZE

// Numbers and names are unique (names whatever their case, as GetIDsOfNames looks them up), and
// every parameter has one name.
constexpr bool IsWellFormed(const MemberInfo* table, std::size_t count) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    const auto sameName = [lower](const char* a, const char* b) {
        while (*a && lower(*a) == lower(*b)) ++a, ++b;
        return lower(*a) == lower(*b);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const MemberInfo& m = table[i];
        if (m.paramCount < 0 || m.paramCount > 4) return false;
        for (int p = 0; p < 4; ++p)
            if ((m.paramNames[p] != nullptr) != (p < m.paramCount)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (table[j].id == m.id || sameName(table[j].name, m.name)) return false;
    }
    return true;
}
static_assert(IsWellFormed(kMemberTable, std::size(kMemberTable)));

// How a member looks as a C++ member function of Class: strings are passed by const reference.
// Hosts check their proxies against it (static_assert(std::is_same_v<decltype(&Proxy::MoveSprite),
// MemberFunction<Proxy, signature>::type>)).
template <class T>
using ParameterOf = std::conditional_t<std::is_same_v<T, std::string>, const std::string&, T>;
template <class Class, class Signature>
struct MemberFunction;
template <class Class, class R, class... P>
struct MemberFunction<Class, R(P...)> {
    using type = R (Class::*)(ParameterOf<P>...);
    using constType = R (Class::*)(ParameterOf<P>...) const;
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
// Finding and loading the module. These helpers are the hosts' side of the contract; the
// kinemo_hosting library (stage/hosting) implements them.
//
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

std::string RegistryFilePath();

// The value of name in section key of the registry file; empty when absent.
std::string ReadRegistryValue(const std::string& key, const std::string& name = "@");

// Path of the module that serves clsid, from the registry file; empty when not registered.
std::string FindInprocServer(const GUID& clsid);

// ProgID ("KINEMO.KinemoCtrl.1") -> class identity; false when not registered.
bool ClassIdFromProgId(const std::string& progId, GUID* clsid);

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
// the control's and the property page's class factories. On failure the module is closed again
// and *error names the module tried and what is missing ("...: no DllGetVersion", "...: version
// 2.0.0.0, this program needs 1.5 or a later 1.x"), or says that there was none to try.
HRESULT LoadKinemoServer(const GUID& clsid, const std::string& programFolder, LoadedServer* server,
                         std::string* error);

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
