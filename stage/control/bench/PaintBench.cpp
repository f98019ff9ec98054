// Measures, in one run:
//   FullFrame       one paint of the whole 800 x 600 stage (scrolling mode): colour lookup and
//                   QPainter onto the offscreen window surface;
//   FixedFrame10    a fixed-mode frame: 10 small sprites moved, UpdateStage, and the paint of
//                   their changed rectangles;
//   ScrollingFrame10  the same frame in scrolling mode with the view kept (the games' frame);
//   LookupFloor     a plain loop converting 480,000 indexed pixels through a 256-entry table.
// Target: FullFrame within 1.5 x LookupFloor (printed at the end).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <vector>

#include "kinemo/kinemo.h"

namespace {

// The window, the background and the pixel count of LookupFloor all use this size, so FullFrame
// and the floor handle the same 480,000 pixels.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

using kinemo::Variant;

// Writes the lowest byte first, as BMP requires: 1078 in 4 bytes becomes 36 04 00 00 in hex.
void Put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// An 8-bit BMP of noise over a rainbow palette (noise defeats any shortcut for flat areas).
void WriteBmp(const std::string& path, int width, int height) {
    std::ofstream out(path, std::ios::binary);
    // BMP rows are padded to a multiple of 4 bytes: a width of 25 takes 28, while 24 and 800 need
    // no padding.
    const int rowBytes = (width + 3) / 4 * 4;
    out.write("BM", 2);
    // The pixels start at 1078: 14 bytes of file header, 40 of info header and 256 palette entries
    // of 4 bytes. An 800 x 600 picture makes a file of 1078 + 480,000 = 481,078 bytes.
    Put(out, 1078u + static_cast<std::uint32_t>(rowBytes * height), 4);
    Put(out, 0, 4);
    Put(out, 1078, 4);
    for (std::uint32_t v :
         {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
        Put(out, v, 4);
    // One plane, then 8 bits per pixel, both 16-bit fields.
    Put(out, 1, 2);
    Put(out, 8, 2);
    // The first four fields stay 0: no compression, no stated image size and no resolution. The
    // last two give 256 colours used and 256 important.
    for (int i = 0; i < 6; ++i) Put(out, i >= 4 ? 256 : 0, 4);
    // Low byte first puts the colour in the palette's order of blue, green, red: entry 1 is blue
    // 5, green 3, red 1.
    for (int i = 0; i < 256; ++i) Put(out, static_cast<std::uint32_t>(i * 0x010305), 4);
    // The fixed seed gives the same picture in each run, so timings can be compared.
    std::mt19937 random(7);
    for (int i = 0; i < rowBytes * height; ++i) out.put(static_cast<char>(random() & 0xFF));
}

// A host for one control: it loads the module, acts as the control's site and lends it a shown
// window. The benchmarks that paint build their own Stage before their timed loop, so the set-up
// is not measured. A failure while building it ends the process.
class Stage : public kinemo::IKinemoSite {
  public:
    Stage() {
        // RTLD_NOW resolves the module's symbols here, so a missing one fails at loading and not
        // in the middle of a measurement.
        void* module = dlopen(KINEMO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        auto get = module ? reinterpret_cast<kinemo::PFN_DllGetClassObject>(
                                dlsym(module, "DllGetClassObject"))
                          : nullptr;
        void* factory = nullptr;
        // The checks run left to right, so a missing entry point or factory stops the chain before
        // it is used. The window member already exists at this point, so ParentWidget can answer
        // during CreateControl.
        if (!get ||
            get(&kinemo::CLSID_Kinemo, &kinemo::IID_IKinemoControlFactory, &factory) !=
                kinemo::S_OK ||
            static_cast<kinemo::IKinemoControlFactory*>(factory)->CreateControl(
                this, nullptr, &control) != kinemo::S_OK) {
            std::fprintf(stderr, "cannot create the control from %s\n", KINEMO_MODULE_PATH);
            std::exit(1);
        }
        window.resize(kWidth, kHeight);
        window.show();
        // Let the offscreen platform expose the window; unexposed windows are not painted.
        for (int i = 0; i < 10 && !(window.windowHandle() && window.windowHandle()->isExposed());
             ++i)
            QCoreApplication::processEvents();
        if (!window.windowHandle()->isExposed()) {
            std::fprintf(stderr, "the window was never exposed\n");
            std::exit(1);
        }
    }
    // The destructor's body runs before the members are destroyed, so the control is released
    // while its parent window still exists.
    ~Stage() { control->Release(); }

    Variant Call(kinemo::DISPID id, std::vector<Variant> args = {}) {
        // Invoke gets the arguments last first, while callers write them in natural order: path,
        // false, 800, 600 is passed as 600, 800, false, path.
        std::vector<Variant> reversed(args.rbegin(), args.rend());
        Variant result;
        control->Invoke(id, kinemo::DISPATCH_METHOD, reversed.data(),
                        static_cast<int>(reversed.size()), &result, nullptr);
        return result;
    }
    // Delivers the pending repaint now, as the event loop would.
    void Paint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

    QWidget* ParentWidget() override { return &window; }
    // Leaves the window at 800 x 600 whatever size is asked for, so each benchmark paints the same
    // area.
    bool RequestResize(int, int) override { return false; }

    QWidget window;
    kinemo::IKinemoControl* control = nullptr;
};

std::string TempFile(const char* name) {
    // The process id keeps runs at the same time apart. main builds the same folder name and
    // deletes it at the end, so the two must stay alike.
    const auto folder =
        std::filesystem::temp_directory_path() / ("kinemo-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

void FullFrame(benchmark::State& state) {
    Stage stage;
    const std::string bg = TempFile("bg.bmp");
    WriteBmp(bg, kWidth, kHeight);
    stage.Call(kinemo::DISPID_LoadScrollingBackground,
               {Variant::FromString(bg), Variant::FromBool(false), Variant::FromShort(kWidth),
                Variant::FromShort(kHeight)});
    // Delivers the repaint left over from loading, so that the first timed pass does not include
    // it.
    stage.Paint();
    for (auto _ : state) {
        // Marks the whole widget as changed; without it Paint would have no repaint to deliver.
        stage.control->Widget()->update();
        stage.Paint();
    }
    // Counts pixels as items, so the report shows pixels per second, comparable with LookupFloor.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// Ten small sprites moved, UpdateStage, and the paint that follows.
void TenSpritesFrame(benchmark::State& state, bool scrolling) {
    Stage stage;
    const std::string bg = TempFile("bg.bmp");
    const std::string sheet = TempFile("sheet.bmp");
    WriteBmp(bg, kWidth, kHeight);
    WriteBmp(sheet, 24, 24);
    if (scrolling)
        stage.Call(kinemo::DISPID_LoadScrollingBackground,
                   {Variant::FromString(bg), Variant::FromBool(false), Variant::FromShort(kWidth),
                    Variant::FromShort(kHeight)});
    else
        stage.Call(kinemo::DISPID_LoadBackground,
                   {Variant::FromString(bg), Variant::FromBool(false)});
    for (int i = 0; i < 10; ++i)
        stage.Call(kinemo::DISPID_CreateSprite,
                   {Variant::FromString(sheet), Variant::FromShort(24), Variant::FromShort(24)});
    stage.Paint();
    int step = 0;
    for (auto _ : state) {
        // step runs 1 to 39 and then 0, so every sprite moves in every pass: one pixel right, or
        // 39 back at the wrap.
        step = (step + 1) % 40;
        // Sprites are addressed from 1. The spacing of 70 by 50 keeps the 24 x 24 sprites from
        // overlapping, and the furthest x, 70 * 10 + 39 = 739, keeps the last one on the stage.
        for (short i = 1; i <= 10; ++i)
            stage.Call(
                kinemo::DISPID_MoveSprite,
                {Variant::FromShort(i),
                 Variant::FromShort(static_cast<std::int16_t>(70 * i + step)),
                 Variant::FromShort(static_cast<std::int16_t>(50 * i)), Variant::FromShort(0)});
        stage.Call(kinemo::DISPID_UpdateStage);
        stage.Paint();
    }
}

void FixedFrame10(benchmark::State& state) { TenSpritesFrame(state, false); }

void ScrollingFrame10(benchmark::State& state) { TenSpritesFrame(state, true); }

void LookupFloor(benchmark::State& state) {
    std::vector<std::uint8_t> pixels(kWidth * kHeight);
    // The same seed and low bytes as in WriteBmp give the very pixels of the 800 x 600 background.
    std::mt19937 random(7);
    for (auto& p : pixels) p = static_cast<std::uint8_t>(random());
    std::array<std::uint32_t, 256> table{};
    // The palette of WriteBmp with the top byte set to FF, which makes each 32-bit colour opaque.
    for (int i = 0; i < 256; ++i) table[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010305);
    std::vector<std::uint32_t> out(pixels.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < pixels.size(); ++i) out[i] = table[pixels[i]];
        // The result is not used otherwise; these two calls keep the compiler from dropping the
        // loop or its writes.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// The console report plus the ratio the target is stated in.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median arrives after the single runs and replaces their time in
            // the map; mean, deviation and the like are passed over. Without repetitions the one
            // plain run counts.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            cpuTime_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }
    void PrintRatio() const {
        const auto floor = cpuTime_.find("LookupFloor");
        const auto full = cpuTime_.find("FullFrame");
        // Prints nothing when a filter on the command line left out either benchmark, and avoids
        // dividing by zero.
        if (floor == cpuTime_.end() || full == cpuTime_.end() || floor->second <= 0) return;
        std::printf("FullFrame / LookupFloor (CPU time): %.2f (target: at most 1.5)\n",
                    full->second / floor->second);
    }

  private:
    std::map<std::string, double> cpuTime_;
};

// LookupFloor and FullFrame must keep the same unit, because the ratio divides their times as
// reported: 600 over 400 microseconds prints 1.50.
BENCHMARK(LookupFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FixedFrame10)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollingFrame10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a value the caller has already set. Qt chooses its platform when
    // QApplication is built, so this must come first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto registry =
        std::filesystem::temp_directory_path() / ("kinemo-bench-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", (registry / "xdg").c_str(), 1);  // keep the user's registry as it is
    QApplication app(argc, argv);
    // Takes the benchmark library's own options out of argv before the runs start.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    // Also deletes the pictures that TempFile put in this folder, so it has to wait until the
    // benchmarks are done.
    std::filesystem::remove_all(registry);
    return 0;
}
