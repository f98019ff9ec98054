// Self-registration into the per-user registry file (a private $XDG_DATA_HOME here), what a load
// registers (in processes of their own), the class-object lookup, the unload test and the
// module's version.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/Harness.h"

namespace kinemo::test {
namespace {

// Exercises the module as a self-registering server: what it writes to the registry file and
// removes again, when a load writes at all, its version, and the lifetime of its class objects.
// The tests share one loaded module and one registry file per process, so those that change the
// file or the environment put things back for the ones that follow. Behaviour at load time can
// only be seen in a fresh process, so one test starts this same executable again with a filter.
// Expected paths go through Canonical(), because the registry holds the module's real path.
const std::string kControlKey = "CLSID\\{32ACDEC3-C52B-11D0-9227-444553540000}";
const std::string kPageKey = "CLSID\\{32ACDEC4-C52B-11D0-9227-444553540000}";
const std::string kTypeLibKey = "TypeLib\\{32ACDEC0-C52B-11D0-9227-444553540000}\\1.0";

// Resolves symbolic links, so a module loaded through a link compares equal to the registered
// path; it throws if the file does not exist.
std::string Canonical(const std::string& path) { return std::filesystem::canonical(path).string(); }

TEST(Registration, LoadingTheModuleRegistersIt) {
    // Has to come before the first LoadedModule() call, or the file found afterwards would not
    // show that the load wrote it.
    std::filesystem::remove(RegistryFilePath());
    ASSERT_NE(LoadedModule().handle, nullptr);  // a fresh process: this load registers
    // When the module was loaded before in this process, registration ran then; run it again.
    if (!std::filesystem::exists(RegistryFilePath())) {
        ASSERT_EQ(LoadedModule().registerServer(), S_OK);
    }
    EXPECT_EQ(FindInprocServer(CLSID_Kinemo), Canonical(ModulePath()));
    GUID clsid{};
    ASSERT_TRUE(ClassIdFromProgId("KINEMO.KinemoCtrl.1", &clsid));
    EXPECT_TRUE(clsid == CLSID_Kinemo);
    ASSERT_TRUE(ClassIdFromProgId("KINEMO.KinemoPropPage.1", &clsid));
    EXPECT_TRUE(clsid == CLSID_KinemoPropPage);
}

TEST(Registration, EntriesOfTheControlAndItsPage) {
    // Registers again rather than counting on an earlier test, so this one also works when run
    // alone.
    ASSERT_EQ(LoadedModule().registerServer(), S_OK);
    const std::vector<std::tuple<std::string, std::string, std::string>> entries = {
        {kControlKey, "@", "Kinemo Animation Control"},
        {kControlKey + "\\ProgID", "@", "KINEMO.KinemoCtrl.1"},
        {kControlKey + "\\MiscStatus\\1", "@", "131473"},
        {kControlKey + "\\TypeLib", "@", "{32ACDEC0-C52B-11D0-9227-444553540000}"},
        {kControlKey + "\\Version", "@", "1.0"},
        {kControlKey + "\\ToolboxBitmap32", "@", Canonical(ModulePath()) + ", 1"},
        {kPageKey, "@", "Kinemo Property Page"},
        {kPageKey + "\\InprocServer32", "@", Canonical(ModulePath())},
        {kTypeLibKey, "@", "Kinemo OLE Control module"},
        {"KINEMO.KinemoCtrl.1", "@", "Kinemo Animation Control"},
    };
    // The name "@" stands for a key's default value.
    for (const auto& [key, name, value] : entries)
        EXPECT_EQ(ReadRegistryValue(key, name), value) << key;
    std::ifstream file(RegistryFilePath());
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // These are looked for as section headings in the raw text, since what matters is that the key
    // exists, not a value in it. The closing bracket keeps a longer key from matching.
    for (const char* key : {"\\Control]", "\\Insertable]"})
        EXPECT_NE(text.find(kControlKey + key), std::string::npos);
}

TEST(Registration, UnregisterRemovesEverythingAndRegisterBringsItBack) {
    // Entries of other servers in the same file stay.
    ASSERT_EQ(LoadedModule().registerServer(), S_OK);
    {
        // Appended, so the module's own entries stay in front of the foreign one that
        // unregistering has to leave alone.
        std::ofstream(RegistryFilePath(), std::ios::app)
            << "[CLSID\\{other}\\InprocServer32]\r\n@=/x.so\r\n";
    }
    ASSERT_EQ(LoadedModule().unregisterServer(), S_OK);
    EXPECT_EQ(FindInprocServer(CLSID_Kinemo), "");
    EXPECT_EQ(FindInprocServer(CLSID_KinemoPropPage), "");
    EXPECT_EQ(ReadRegistryValue(kTypeLibKey), "");
    EXPECT_EQ(ReadRegistryValue("KINEMO.KinemoCtrl.1\\CLSID"), "");
    EXPECT_EQ(ReadRegistryValue("CLSID\\{other}\\InprocServer32"), "/x.so");
    // The type library is no longer registered: unregistering again fails on it.
    EXPECT_EQ(LoadedModule().unregisterServer(), SELFREG_E_TYPELIB);
    // Besides checking that registration works again, this leaves the file complete for later
    // tests.
    ASSERT_EQ(LoadedModule().registerServer(), S_OK);
    EXPECT_EQ(FindInprocServer(CLSID_Kinemo), Canonical(ModulePath()));
}

// The exact text of the module's entry, line ends included. It serves both as the file found
// before a load and as the text searched for afterwards.
std::string RegistryNaming(const std::string& module) {
    return "[" + kControlKey + "\\InprocServer32]\r\n@=" + module + "\r\n";
}

// A file that cannot be opened reads as an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs in a child process of the test below: loads the module, nothing else.
TEST(RegistrationAtLoad, Child) {
    // The variable is set only by the parent test, so an ordinary run of the whole suite skips
    // this one.
    if (!std::getenv("KINEMO_REGISTRY_CHILD"))
        GTEST_SKIP() << "runs only as the child of WritesOnlyWhereNoModuleIsRegistered";
    EXPECT_NE(LoadedModule().handle, nullptr);
}

TEST(RegistrationAtLoad, WritesOnlyWhereNoModuleIsRegistered) {
    namespace fs = std::filesystem;
    // Only the existence of this file matters: it is no loadable module, yet a registry entry
    // naming it must be respected.
    const std::string other = TempPath("other-libkinemo.so");
    std::ofstream(other) << "another copy";
    struct Case {
        const char* name;
        bool home;               // XDG_DATA_HOME is set (else neither it nor HOME is)
        std::string registry;    // the file before the load; empty: none
        std::string registered;  // the module the registry names afterwards
    };
    const std::string module = Canonical(ModulePath());
    // A load writes when no entry exists or when the entry names a file that is gone. It leaves an
    // entry alone while its file exists, and writes nothing when there is no folder to write to.
    const Case cases[] = {
        {"no registry file", true, "", module},
        {"another module that exists", true, RegistryNaming(other), other},
        {"a module that no longer exists", true, RegistryNaming("/gone/libkinemo.so"), module},
        {"neither XDG_DATA_HOME nor HOME", false, "", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so no registry file carries over from the case before.
        const fs::path folder = TempPath("at-load-" + std::to_string(++n));
        const fs::path registry = folder / "kinemo" / "registry.ini";
        fs::create_directories(folder);
        if (!c.registry.empty()) {
            fs::create_directories(registry.parent_path());
            std::ofstream(registry, std::ios::binary) << c.registry;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KINEMO_REGISTRY_CHILD"), QStringLiteral("1"));
        // Both variables are removed first, so the child cannot inherit a location from this
        // process; the case then decides whether XDG_DATA_HOME comes back.
        environment.remove(QStringLiteral("HOME"));
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        if (c.home)
            environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(folder));
        QProcess child;
        child.setProcessEnvironment(environment);
        // If the module built a relative path from an empty home, the file would land in this
        // folder, where the emptiness check below finds it.
        child.setWorkingDirectory(QString::fromStdString(folder));
        // Starts this very executable, limited to the one test that loads the module.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=RegistrationAtLoad.Child")});
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        if (!c.home) {
            EXPECT_TRUE(fs::is_empty(folder)) << "something was written in the current folder";
            continue;
        }
        const std::string after = FileText(registry);
        EXPECT_NE(after.find(RegistryNaming(c.registered)), std::string::npos) << after;
        // Finding the other module's entry is not enough here: the file must be identical, so that
        // a rewrite or an added entry is caught too.
        if (c.registered != module) {
            EXPECT_EQ(after, c.registry);  // not a byte written
        }
    }
}

TEST(Registration, WithoutAHomeNothingIsWritten) {
    const std::string saved = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The text is copied because the pointer from getenv may not survive the unsetenv below;
    // afterwards the pointer is used only to tell whether HOME was set.
    const std::string savedHome = home ? home : "";
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(RegistryFilePath(), "");
    EXPECT_EQ(LoadedModule().registerServer(), SELFREG_E_TYPELIB);
    EXPECT_EQ(LoadedModule().unregisterServer(), SELFREG_E_TYPELIB);
    EXPECT_EQ(FindInprocServer(CLSID_Kinemo), "");
    // Only non-fatal checks stand between the change and this point, so the environment is
    // restored even when one of them fails.
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
    if (home) setenv("HOME", savedHome.c_str(), 1);
}

TEST(Registration, UnwritableRegistryGivesTheTypeLibraryCode) {
    // The module must be loaded before the environment changes, so that a registration done by the
    // load does not run against the blocked folder.
    ASSERT_NE(LoadedModule().handle, nullptr);
    const std::string saved = std::getenv("XDG_DATA_HOME");
    // An ordinary file in place of the data folder: nothing can be created beneath it, whatever
    // rights the user running the tests has.
    const std::string blocker = TempPath("not-a-folder");
    std::ofstream(blocker) << "x";
    setenv("XDG_DATA_HOME", blocker.c_str(), 1);
    EXPECT_EQ(LoadedModule().registerServer(), SELFREG_E_TYPELIB);
    EXPECT_EQ(LoadedModule().unregisterServer(), SELFREG_E_TYPELIB);
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// The SONAME the dynamic section of a loaded module names.
std::string Soname(void* handle) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) return {};
    const char* strings = nullptr;
    // The name is an offset into the string table. The two entries may come in either order, so
    // both are collected first and combined after the loop.
    ElfW(Xword) soname = 0;
    bool hasSoname = false;
    for (const ElfW(Dyn)* d = map->l_ld; d->d_tag != DT_NULL; ++d) {
        // Used as a ready address without adding the load base, which relies on the loader having
        // relocated this entry, as glibc usually does.
        if (d->d_tag == DT_STRTAB) strings = reinterpret_cast<const char*>(d->d_un.d_ptr);
        if (d->d_tag == DT_SONAME) {
            soname = d->d_un.d_val;
            hasSoname = true;
        }
    }
    return strings && hasSoname ? std::string(strings + soname) : std::string();
}

TEST(Version, TheModuleItsFileAndTheHeaderAgree) {
    Module& module = LoadedModule();
    const auto getVersion =
        reinterpret_cast<PFN_DllGetVersion>(dlsym(module.handle, "DllGetVersion"));
    ASSERT_NE(getVersion, nullptr);
    KinemoVersion version{};
    ASSERT_EQ(getVersion(&version), S_OK);
    EXPECT_EQ(VersionToString(version), "1.5.0.1");
    EXPECT_EQ(VersionToString(KINEMO_VERSION), "1.5.0.1");
    EXPECT_EQ(getVersion(nullptr), E_POINTER);
    // The real file carries all four version numbers, while the SONAME checked next carries only
    // the first.
    EXPECT_EQ(std::filesystem::path(Canonical(ModulePath())).filename(), "libkinemo.so.1.5.0.1");
    EXPECT_EQ(Soname(module.handle), "libkinemo.so.1");
    struct Case {
        KinemoVersion module;
        bool understood;
    };
    for (const Case& c :
         {Case{{1, 5, 0, 1}, true}, Case{{1, 5, 7, 0}, true}, Case{{1, 9, 0, 0}, true},
          Case{{1, 4, 9, 9}, false}, Case{{2, 5, 0, 1}, false}, Case{{0, 5, 0, 1}, false}})
        EXPECT_EQ(IsCompatibleVersion(c.module), c.understood) << VersionToString(c.module);
}

TEST(ClassObjects, LookupAndUnloadTest) {
    Module& module = LoadedModule();
    // A non-null start value, never dereferenced, so that the check for null shows the failed
    // lookup cleared it.
    void* object = reinterpret_cast<void*>(1);
    const GUID unknown = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_EQ(module.getClassObject(&unknown, &IID_IKinemoControlFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    // The class is known but the interface belongs to the other one, which gives a different code
    // from an unknown class.
    EXPECT_EQ(module.getClassObject(&CLSID_Kinemo, &IID_IKinemoPropPageFactory, &object),
              E_NOINTERFACE);
    EXPECT_EQ(module.getClassObject(&CLSID_Kinemo, &IID_IKinemoControlFactory, nullptr), E_POINTER);
    QImage toolbox;
    ASSERT_EQ(module.controlFactory->GetToolboxBitmap(&toolbox), S_OK);
    EXPECT_EQ(toolbox.size(), QSize(16, 15));
    EXPECT_NE(toolbox.pixel(0, 0), toolbox.pixel(8, 7));  // a picture, not a blank
    EXPECT_EQ(module.controlFactory->GetToolboxBitmap(nullptr), E_POINTER);

    // Holds only if no control is alive, so every earlier test must have released its own.
    EXPECT_EQ(module.canUnloadNow(), S_OK);
    {
        ControlHarness h;
        EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(module.canUnloadNow(), S_OK);
    // A lock keeps the module loaded even without a control, and each one needs its matching
    // unlock.
    module.controlFactory->LockServer(true);
    EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    module.controlFactory->LockServer(false);
    EXPECT_EQ(module.canUnloadNow(), S_OK);
}

TEST(ClassObjects, ControlOutlivedByItsReleaseWhenTheParentGoesFirst) {
    // A second control that stays alive throughout; the last check uses it to show that the
    // orphan's end did not disturb it.
    ControlHarness h;
    Variant result;
    {
        auto* parent = new QWidget;
        IKinemoControl* orphan = nullptr;
        struct Site : IKinemoSite {
            QWidget* parent;
            QWidget* ParentWidget() override { return parent; }
            bool RequestResize(int, int) override { return false; }
        } site;
        // A local struct cannot capture the variable, so the pointer is handed over before
        // CreateControl can ask for it.
        site.parent = parent;
        ASSERT_EQ(LoadedModule().controlFactory->CreateControl(&site, nullptr, &orphan), S_OK);
        delete parent;  // the control's window goes with it
        EXPECT_EQ(orphan->Widget(), nullptr);
        // The control object outlives its window, and calls on it are answered with a code instead
        // of touching the deleted widget.
        EXPECT_EQ(
            orphan->Invoke(DISPID_GetSpriteTotal, DISPATCH_METHOD, nullptr, 0, &result, nullptr),
            E_UNEXPECTED);
        // The caller still owns its reference after the window is gone and has to give it up as
        // usual.
        orphan->Release();
    }
    EXPECT_EQ(h.Invoke(DISPID_GetSpriteTotal, DISPATCH_METHOD, {}, &result), S_OK);
}

}  // namespace
}  // namespace kinemo::test
