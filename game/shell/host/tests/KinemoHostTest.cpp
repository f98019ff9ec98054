// The host creates the real control by class identity through the registry file, places it in
// twips, and hands Timer and MouseDown (in twips) to the game window.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <filesystem>
#include <fstream>

#include "host/KinemoHost.h"
#include "kinemo/kinemo.h"
#include "runtime/Twips.h"

namespace lexova {
namespace {

struct RecordingWindow final : KinemoEvents {
    int timers = 0;
    std::vector<std::tuple<short, short, float, float>> mouseDowns;
    void Kinemo1_Timer() override { ++timers; }
    void Kinemo1_MouseDown(short Button, short Shift, float X, float Y) override {
        mouseDowns.emplace_back(Button, Shift, X, Y);
    }
};

class Host : public testing::Test {
  protected:
    // A private registry that names only the given module (empty: nothing registered).
    void UseRegistry(const std::string& module) {
        home_ = std::filesystem::temp_directory_path() /
                ("lexova-host-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(home_ / "kinemo");
        std::ofstream registry(home_ / "kinemo" / "registry.ini");
        if (!module.empty())
            registry << "[CLSID\\" << kinemo::GuidToString(kinemo::CLSID_Kinemo)
                     << "\\InprocServer32]\r\n@=" << module << "\r\n";
        setenv("XDG_DATA_HOME", home_.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

    std::filesystem::path home_;
    QWidget parent;
    RecordingWindow window;
};

#ifdef KINEMO_MODULE_PATH
TEST_F(Host, CreatesTheControlByClassIdentityAndDrivesItByDispid) {
    UseRegistry(KINEMO_MODULE_PATH);
    KinemoHost host(&parent, &window);
    ASSERT_TRUE(host.ok()) << host.error();
    ASSERT_NE(host.widget(), nullptr);
    EXPECT_EQ(host.widget()->parentWidget(), &parent);
    EXPECT_EQ(host.stage().Width(), 400);
    host.stage().setWidth(320);
    EXPECT_EQ(host.widget()->width(), 320);  // the host carried out the resize request
    EXPECT_FALSE(host.stage().LoadBackground("/nonexistent/bg.gif", false));
    EXPECT_EQ(host.stage().GetSpriteTotal(), 0);

    host.setLeft(30 * rt::TwipsPerPixelX());
    host.setTop(45 * rt::TwipsPerPixelY());
    EXPECT_EQ(host.widget()->pos(), QPoint(30, 45));
    EXPECT_DOUBLE_EQ(host.Left(), 30 * rt::TwipsPerPixelX());
}

TEST_F(Host, TimerAndMouseDownReachTheWindowInTwips) {
    UseRegistry(KINEMO_MODULE_PATH);
    KinemoHost host(&parent, &window);
    ASSERT_TRUE(host.ok()) << host.error();
    host.stage().setFps(25);
    auto* timer = host.widget()->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    for (int i = 0; i < 3; ++i) {
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
    }
    EXPECT_EQ(window.timers, 3);

    QTest::mouseClick(host.widget(), Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    ASSERT_EQ(window.mouseDowns.size(), 1u);
    const auto [button, shift, x, y] = window.mouseDowns[0];
    EXPECT_EQ(button, 2);
    EXPECT_EQ(shift, 1);
    EXPECT_FLOAT_EQ(x, static_cast<float>(10 * rt::TwipsPerPixelX()));
    EXPECT_FLOAT_EQ(y, static_cast<float>(20 * rt::TwipsPerPixelY()));
}

// The loader takes the module of the program's own folder; the registry only when that folder
// has none. A module it cannot use is refused with a text naming it and what is wrong.
TEST_F(Host, TheProgramFolderComesFirstThenTheRegistry) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("lexova-loader-" + std::to_string(getpid()));
    fs::create_directories(root / "registered");
    fs::create_symlink(KINEMO_MODULE_PATH, root / "registered" / "libkinemo.so");
    const std::string registered = (root / "registered" / "libkinemo.so").string();
    const std::string notAModule = (root / "not-a-module.so").string();
    std::ofstream(notAModule) << "text";
    struct Case {
        const char* name;
        std::string programModule;  // what libkinemo.so in the program folder is; empty: none
        std::string registryNames;  // empty: nothing registered
        bool loads;
        std::string pathOrError;  // the path loaded, or a part of the error text
    };
    const Case cases[] = {
        {"both", KINEMO_MODULE_PATH, registered, true, "program-1/libkinemo.so"},
        {"only the registry", "", registered, true, registered},
        {"only the program folder", KINEMO_MODULE_PATH, "", true, "program-3/libkinemo.so"},
        {"neither", "", "", false, "no libkinemo.so in "},
        {"a file that is no module", notAModule, registered, false, "program-5/libkinemo.so: "},
        {"another contract version", OTHER_VERSION_MODULE_PATH, registered, false,
         "program-6/libkinemo.so: version 2.0.0.0, this program needs 1.5 or a later 1.x"},
        {"a module without the class factory", NO_FACTORY_MODULE_PATH, registered, false,
         "program-7/libkinemo.so: no Kinemo class factory"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path program = root / ("program-" + std::to_string(++n));
        fs::create_directories(program);
        if (!c.programModule.empty()) fs::create_symlink(c.programModule, program / "libkinemo.so");
        UseRegistry(c.registryNames);
        kinemo::LoadedServer server;
        std::string error;
        const kinemo::HRESULT hr =
            kinemo::LoadKinemoServer(kinemo::CLSID_Kinemo, program.string(), &server, &error);
        EXPECT_EQ(hr == kinemo::S_OK, c.loads) << error;
        if (c.loads) {
            EXPECT_NE(server.path.find(c.pathOrError), std::string::npos) << server.path;
            EXPECT_NE(server.controls, nullptr);
            EXPECT_EQ(kinemo::VersionToString(server.version), "1.5.0.1");
        } else {
            EXPECT_NE(error.find(c.pathOrError), std::string::npos) << error;
            EXPECT_EQ(server.controls, nullptr);
            EXPECT_EQ(server.module, nullptr);
            // A refused module is not left loaded.
            if (!c.programModule.empty()) {
                EXPECT_EQ(dlopen(c.programModule.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
            }
        }
    }
    fs::remove_all(root);
}
// Through the real control, a DISPID the table does not have, or a member called in a kind it
// does not serve, is "member not found" and leaves the result alone.
TEST_F(Host, TheControlFindsNoMemberOutsideItsTable) {
    UseRegistry(KINEMO_MODULE_PATH);
    kinemo::LoadedServer server;
    std::string error;
    ASSERT_EQ(kinemo::LoadKinemoServer(kinemo::CLSID_Kinemo, "", &server, &error), kinemo::S_OK)
        << error;
    kinemo::IKinemoControl* control = nullptr;
    ASSERT_EQ(server.controls->CreateControl(nullptr, nullptr, &control), kinemo::S_OK);
    struct Case {
        kinemo::DISPID id;
        std::uint16_t flags;
    };
    for (const Case& c : {Case{99, kinemo::DISPATCH_METHOD}, Case{0, kinemo::DISPATCH_PROPERTYGET},
                          Case{kinemo::DISPID_AboutBox, kinemo::DISPATCH_PROPERTYGET},
                          Case{kinemo::DISPID_Fps, kinemo::DISPATCH_METHOD}}) {
        kinemo::Variant result;
        EXPECT_EQ(control->Invoke(c.id, c.flags, nullptr, 0, &result, nullptr),
                  kinemo::DISP_E_MEMBERNOTFOUND)
            << c.id;
        EXPECT_EQ(result.vt, kinemo::VarType::Empty) << c.id;
    }
    kinemo::Variant fps;
    EXPECT_EQ(control->Invoke(kinemo::DISPID_Fps, kinemo::DISPATCH_PROPERTYGET, nullptr, 0, &fps,
                              nullptr),
              kinemo::S_OK);
    EXPECT_EQ(fps.iVal, 50);
    control->Release();
}
#endif

TEST_F(Host, WithoutTheControlEveryCallFailsHarmlessly) {
    UseRegistry("");  // not registered, and the test's folder holds no libkinemo.so
    KinemoHost host(&parent, &window);
    EXPECT_FALSE(host.ok());
    EXPECT_FALSE(host.error().empty());
    EXPECT_EQ(host.widget(), nullptr);
    EXPECT_EQ(host.stage().CreateSprite("/p/x.gif", 10, 10), 0);
    EXPECT_FALSE(host.stage().UpdateStage());
    host.setLeft(100);
}

}  // namespace
}  // namespace lexova
