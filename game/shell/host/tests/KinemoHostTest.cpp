// The host creates the real control by class identity through the registry file, places it in
// twips, and hands Timer and MouseDown (in twips) to the game window.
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
