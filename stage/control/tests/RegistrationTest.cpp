// Self-registration into the per-user registry file (a private $XDG_DATA_HOME here), the
// class-object lookup and the unload test.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/Harness.h"

namespace kinemo::test {
namespace {

const std::string kControlKey = "CLSID\\{32ACDEC3-C52B-11D0-9227-444553540000}";
const std::string kPageKey = "CLSID\\{32ACDEC4-C52B-11D0-9227-444553540000}";
const std::string kTypeLibKey = "TypeLib\\{32ACDEC0-C52B-11D0-9227-444553540000}\\1.0";

std::string Canonical(const std::string& path) { return std::filesystem::canonical(path).string(); }

TEST(Registration, LoadingTheModuleRegistersIt) {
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
    for (const auto& [key, name, value] : entries)
        EXPECT_EQ(ReadRegistryValue(key, name), value) << key;
    std::ifstream file(RegistryFilePath());
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    for (const char* key : {"\\Control]", "\\Insertable]"})
        EXPECT_NE(text.find(kControlKey + key), std::string::npos);
}

TEST(Registration, UnregisterRemovesEverythingAndRegisterBringsItBack) {
    // Entries of other servers in the same file stay.
    ASSERT_EQ(LoadedModule().registerServer(), S_OK);
    {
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
    ASSERT_EQ(LoadedModule().registerServer(), S_OK);
    EXPECT_EQ(FindInprocServer(CLSID_Kinemo), Canonical(ModulePath()));
}

TEST(Registration, UnwritableRegistryGivesTheTypeLibraryCode) {
    ASSERT_NE(LoadedModule().handle, nullptr);
    const std::string saved = std::getenv("XDG_DATA_HOME");
    const std::string blocker = TempPath("not-a-folder");
    std::ofstream(blocker) << "x";
    setenv("XDG_DATA_HOME", blocker.c_str(), 1);
    EXPECT_EQ(LoadedModule().registerServer(), SELFREG_E_TYPELIB);
    EXPECT_EQ(LoadedModule().unregisterServer(), SELFREG_E_TYPELIB);
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(ClassObjects, LookupAndUnloadTest) {
    Module& module = LoadedModule();
    void* object = reinterpret_cast<void*>(1);
    const GUID unknown = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_EQ(module.getClassObject(&unknown, &IID_IKinemoControlFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(module.getClassObject(&CLSID_Kinemo, &IID_IKinemoPropPageFactory, &object),
              E_NOINTERFACE);
    EXPECT_EQ(module.getClassObject(&CLSID_Kinemo, &IID_IKinemoControlFactory, nullptr), E_POINTER);
    QImage toolbox;
    ASSERT_EQ(module.controlFactory->GetToolboxBitmap(&toolbox), S_OK);
    EXPECT_EQ(toolbox.size(), QSize(16, 15));
    EXPECT_NE(toolbox.pixel(0, 0), toolbox.pixel(8, 7));  // a picture, not a blank
    EXPECT_EQ(module.controlFactory->GetToolboxBitmap(nullptr), E_POINTER);

    EXPECT_EQ(module.canUnloadNow(), S_OK);
    {
        ControlHarness h;
        EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(module.canUnloadNow(), S_OK);
    module.controlFactory->LockServer(true);
    EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    module.controlFactory->LockServer(false);
    EXPECT_EQ(module.canUnloadNow(), S_OK);
}

TEST(ClassObjects, ControlOutlivedByItsReleaseWhenTheParentGoesFirst) {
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
        site.parent = parent;
        ASSERT_EQ(LoadedModule().controlFactory->CreateControl(&site, nullptr, &orphan), S_OK);
        delete parent;  // the control's window goes with it
        EXPECT_EQ(orphan->Widget(), nullptr);
        EXPECT_EQ(
            orphan->Invoke(DISPID_GetSpriteTotal, DISPATCH_METHOD, nullptr, 0, &result, nullptr),
            E_UNEXPECTED);
        orphan->Release();
    }
    EXPECT_EQ(h.Invoke(DISPID_GetSpriteTotal, DISPATCH_METHOD, {}, &result), S_OK);
}

}  // namespace
}  // namespace kinemo::test
