// The control's tests run the real widgets on Qt's offscreen platform, the sound on SDL's dummy
// driver, and register into a private registry folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/Harness.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // a test may name another driver
    const auto home = std::filesystem::path(kinemo::test::TempPath("xdg"));
    // A child of the registration tests keeps the registry (or none) its parent chose for it.
    if (!std::getenv("KINEMO_REGISTRY_CHILD")) setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("KINEMO_AUDIO_TRACE", kinemo::test::TempPath("audio-trace.txt").c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(home.parent_path());
    return result;
}
