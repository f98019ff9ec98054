// PlaySoundFile and PlayMusicFile on SDL's dummy driver, observed through the control's audio
// trace: which file was opened, the ".wav" rule, replacement, the ".mid" rule, "close all".
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/Files.h"
#include "support/Harness.h"

namespace kinemo::test {
namespace {

class Sound : public testing::Test {
  protected:
    // The trace lines written since the last call.
    std::vector<std::string> NewTrace() {
        std::ifstream in(std::getenv("KINEMO_AUDIO_TRACE"));
        std::vector<std::string> lines;
        std::string line;
        for (int i = 0; std::getline(in, line); ++i)
            if (i >= seen_) lines.push_back(line);
        seen_ += static_cast<int>(lines.size());
        return lines;
    }
    std::string LastTrace() {
        const std::vector<std::string> lines = NewTrace();
        return lines.empty() ? std::string() : lines.back();
    }
    void SetUp() override { NewTrace(); }

    ControlHarness h;
    int seen_ = 0;
};

using Lines = std::vector<std::string>;

TEST_F(Sound, WaveNamesGetTheirExtensionOnlyWhenTheLastComponentHasNone) {
    const std::string folder = TempPath("sounds.d");
    std::filesystem::create_directories(folder);
    WriteWave(folder + "/ding.wav", 0.1);
    WriteWave(TempPath("tune.wave"), 0.1);
    h.Call("PlaySoundFile", {T(folder + "/ding")});
    EXPECT_EQ(LastTrace(), "sound " + folder + "/ding.wav");
    h.Call("PlaySoundFile", {T(TempPath("tune.wave"))});
    EXPECT_EQ(LastTrace(), "sound " + TempPath("tune.wave"));
}

TEST_F(Sound, ANewSoundCutsTheOneStillPlayingAndReturnsAtOnce) {
    WriteWave(TempPath("long.wav"), 3.0);
    QElapsedTimer clock;
    clock.start();
    h.Call("PlaySoundFile", {T(TempPath("long"))});
    EXPECT_EQ(LastTrace(), "sound " + TempPath("long.wav"));
    h.Call("PlaySoundFile", {T(TempPath("long.wav"))});
    EXPECT_LT(clock.elapsed(), 2500);  // never waits for a 3 s sound
    EXPECT_EQ(NewTrace(), (Lines{"sound cut", "sound " + TempPath("long.wav")}));
}

TEST_F(Sound, UnplayableNamesSoundTheDefault) {
    std::ofstream(TempPath("broken.wav")) << "not a wave";
    for (const std::string& name : {TempPath("missing"), TempPath("broken.wav"), std::string()}) {
        h.Call("PlaySoundFile", {T(name)});
        const Lines trace = NewTrace();
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back(),
                  "sound default for " + (name.empty() ? std::string(".wav")
                                          : name.find('.') == std::string::npos ? name + ".wav"
                                                                                : name));
    }
}

TEST_F(Sound, OnlyExactMidNamesOpenMusic) {
    struct Case {
        std::string name;
        bool sends;
    };
    for (const Case& c :
         {Case{"/music/tune.mid", true}, Case{"tune.MID", false}, Case{"tune.wav", false},
          Case{"", false}, Case{"mid", false}, Case{".mid", true}, Case{"a.midi", false}}) {
        h.Call("PlayMusicFile", {T(c.name)});
        const Lines expected = c.sends ? Lines{"mci open " + c.name + " alias music -> failed",
                                               "mci play music -> failed"}
                                       : Lines{};
        EXPECT_EQ(NewTrace(), expected) << c.name;
    }
}

TEST_F(Sound, OneMusicPiecePerProcessUntilTheWindowIsDestroyed) {
    WriteMidi(TempPath("first.mid"));
    WriteMidi(TempPath("second piece.mid"));
    h.Call("PlayMusicFile", {T(TempPath("first.mid"))});
    h.Call("PlayMusicFile", {T(TempPath("second piece.mid"))});
    // The second piece cannot open under the alias in use; "play" acts on the first.
    EXPECT_EQ(
        NewTrace(),
        (Lines{"mci open " + TempPath("first.mid") + " alias music -> ok", "mci play music -> ok",
               "mci open " + TempPath("second piece.mid") + " alias music -> failed",
               "mci play music -> ok"}));
    {
        ControlHarness other;  // another control's window closing closes all
    }
    EXPECT_EQ(NewTrace(), (Lines{"mci close all -> ok"}));
    h.Call("PlayMusicFile", {T(TempPath("second piece.mid"))});
    EXPECT_EQ(NewTrace(), (Lines{"mci open " + TempPath("second piece.mid") + " alias music -> ok",
                                 "mci play music -> ok"}));
}

// Runs in a child process of the test below, whose environment names an audio driver that
// does not exist.
TEST(AudioFallback, Child) {
    if (!std::getenv("KINEMO_FALLBACK_CHILD"))
        GTEST_SKIP() << "runs only as the child of NoAudioDevice";
    ControlHarness h;
    h.Call("PlaySoundFile", {T(TempPath("missing"))});
    h.Call("PlaySoundFile", {T(TempPath("missing"))});
}

TEST(AudioFallback, NoAudioDeviceMeansTheDummyDriverSaidOnce) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("no-such-driver"));
    environment.insert(QStringLiteral("KINEMO_FALLBACK_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=AudioFallback.Child")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0);
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    EXPECT_EQ(errors.count(QStringLiteral("kinemo: no audio device")), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("SDL's dummy driver")));
}

}  // namespace
}  // namespace kinemo::test
