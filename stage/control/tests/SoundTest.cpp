// PlaySoundFile and PlayMusicFile on SDL's dummy driver, observed through the control's audio
// trace: which file was opened, the ".wav" rule, replacement, the ".mid" rule, "close all". The
// music's timing is heard on SDL's disk driver, in a process of its own: the sound font loads
// once per process, and its first piece is the one that waits for it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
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

TEST_F(Sound, AWaveIsReadFromItsFileOnlyAgainWhenTheFileChanged) {
    const std::string path = TempPath("again.wav");
    const std::string read = "sound read " + path;
    const auto reads = [&] {
        const Lines trace = NewTrace();
        return std::count(trace.begin(), trace.end(), read);
    };
    WriteWave(path, 1.0);
    h.Call("PlaySoundFile", {T(path)});
    EXPECT_EQ(reads(), 1);
    h.Call("PlaySoundFile", {T(path)});
    h.Call("PlaySoundFile", {T(TempPath("again"))});
    EXPECT_EQ(reads(), 0);
    WriteWave(path, 2.0);  // another length, so another size
    h.Call("PlaySoundFile", {T(path)});
    EXPECT_EQ(reads(), 1);
    h.Call("PlaySoundFile", {T(path)});  // the cached sound still plays, and is cut
    EXPECT_EQ(NewTrace(), (Lines{"sound cut", "sound " + path}));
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

// Runs in a child process of the test below, with SDL's disk driver writing what is heard to
// SDL_DISKAUDIOFILE: the first piece of a process, whose sound font is not loaded yet.
TEST(FirstPiece, Child) {
    const char* heard = std::getenv("SDL_DISKAUDIOFILE");
    if (!std::getenv("KINEMO_MUSIC_CHILD") || !heard)
        GTEST_SKIP() << "runs only as the child of ReturnsAtOnceAndSoundsWhenTheFontIsLoaded";
    WriteMidi(TempPath("first.mid"));
    ControlHarness h;
    QElapsedTimer clock;
    clock.start();
    h.Call("PlayMusicFile", {T(TempPath("first.mid"))});
    std::printf("RETURNED %lld\n", static_cast<long long>(clock.elapsed()));
    while (FirstSoundAt(heard, 0) < 0 && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (FirstSoundAt(heard, 0) >= 0)
        std::printf("SOUNDED %lld\n", static_cast<long long>(clock.elapsed()));
}

TEST(FirstPiece, ReturnsAtOnceAndSoundsWhenTheFontIsLoaded) {
    const char* font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    ASSERT_TRUE(std::filesystem::exists(font)) << "the General MIDI font of fluid-soundfont-gm";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"),
                       QString::fromStdString(TempPath("heard.raw")));
    environment.insert(QStringLiteral("KINEMO_MUSIC_CHILD"), QStringLiteral("1"));
    environment.remove(QStringLiteral("SDL_SOUNDFONTS"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=FirstPiece.Child")});
    ASSERT_TRUE(child.waitForFinished(180000));
    const std::string output = child.readAllStandardOutput().toStdString();
    ASSERT_EQ(child.exitCode(), 0) << output << child.readAllStandardError().toStdString();
    long long returned = -1, sounded = -1;
    std::istringstream lines(output);
    for (std::string word; lines >> word;) {
        if (word == "RETURNED") lines >> returned;
        if (word == "SOUNDED") lines >> sounded;
    }
    ASSERT_GE(returned, 0) << output;
    // Loading the font alone takes about a second; the call must not wait for it.
    EXPECT_LT(returned, 250) << output;
    EXPECT_GT(sounded, returned) << output;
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
