// Open-to-first-sound latency of PlayMusicFile, heard on SDL's disk driver: from the call to the
// first non-silent sample the mixer writes. The first piece of a process waits for the General
// MIDI sound font, which loads once per process on a thread of its own; later pieces find it
// loaded. The call itself returns at once in both cases (the counter returned_ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kinemo/kinemo.h"
#include "support/Files.h"

namespace {

std::string g_heard;  // what the disk driver writes
std::string g_tune;
kinemo::IKinemoControlFactory* g_factory = nullptr;

// One control plays the tune; its window's end closes the music ("close all"), so the next
// control's piece starts afresh. Returns the seconds until the first sound.
double PlayUntilHeard(benchmark::State& state) {
    kinemo::IKinemoControl* control = nullptr;
    if (g_factory->CreateControl(nullptr, nullptr, &control) != kinemo::S_OK) {
        state.SkipWithError("cannot create the control");
        return 0;
    }
    const long long from = static_cast<long long>(std::filesystem::file_size(g_heard));
    kinemo::Variant name = kinemo::Variant::FromString(g_tune);
    QElapsedTimer clock;
    clock.start();
    control->Invoke(kinemo::DISPID_PlayMusicFile, kinemo::DISPATCH_METHOD, &name, 1, nullptr,
                    nullptr);
    state.counters["returned_ms"] = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    while (kinemo::test::FirstSoundAt(g_heard, from) < 0 && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (clock.elapsed() >= 60000) state.SkipWithError("no sound within a minute");
    control->Release();
    return seconds;
}

void FirstPieceOfTheProcess(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(PlayUntilHeard(state));
}
BENCHMARK(FirstPieceOfTheProcess)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void LaterPiece(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(PlayUntilHeard(state));
}
BENCHMARK(LaterPiece)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("kinemo-music-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    g_heard = (folder / "heard.raw").string();
    g_tune = (folder / "tune.mid").string();
    kinemo::test::WriteMidi(g_tune);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", g_heard.c_str(), 1);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);  // loading the module registers nothing of ours
    QApplication app(argc, argv);
    kinemo::LoadedServer server;
    std::string error;
    const std::string programFolder =
        std::filesystem::path(KINEMO_MODULE_PATH).parent_path().string();
    if (kinemo::LoadKinemoServer(kinemo::CLSID_Kinemo, programFolder, &server, &error) !=
        kinemo::S_OK) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    g_factory = server.controls;
    // The disk driver's file exists once audio is open: a piece that cannot be read opens it
    // without a sound and without loading the font.
    {
        kinemo::IKinemoControl* control = nullptr;
        g_factory->CreateControl(nullptr, nullptr, &control);
        kinemo::Variant none = kinemo::Variant::FromString(folder.string() + "/none.mid");
        control->Invoke(kinemo::DISPID_PlayMusicFile, kinemo::DISPATCH_METHOD, &none, 1, nullptr,
                        nullptr);
        control->Release();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
