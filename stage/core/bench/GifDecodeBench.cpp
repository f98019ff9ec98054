// GIF decoding: our reader against giflib's DGifSlurp on the same bytes in memory.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstring>

#include "BenchReport.h"
#include "GifFixtures.h"
#include "kinemo_core/GifReader.h"

namespace {

using namespace kinemo;

std::vector<std::uint8_t> Encode(int width, int height, std::vector<std::uint8_t> pixels) {
    test::GifFile file;
    file.globalColors = test::RandomColors(256, 1);
    file.images.push_back(test::GifImage{width, height, std::move(pixels), false, {}});
    return test::EncodeWithGiflib(file);
}

// The static is built on the first call, while the argument for Ours or Giflib is evaluated, so
// encoding stays outside the timed loop and both decoders get the same bytes.
const std::vector<std::uint8_t>& Cartoon() {
    static const auto bytes = Encode(800, 600, test::CartoonPixels(800, 600, 256, 7));
    return bytes;
}
const std::vector<std::uint8_t>& Sheet() {
    // 1344 is 16 × 84 and 1350 is 9 × 150, so the two sizes must change together with their
    // divisors to stay whole multiples.
    static const auto bytes =
        Encode(1344, 1350, test::SpriteSheetPixels(1344, 1350, 84, 150, 256, 3));
    return bytes;
}
const std::vector<std::uint8_t>& Noise() {
    static const auto bytes = Encode(800, 600, test::RandomPixels(800, 600, 256, 5));
    return bytes;
}

void Ours(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    // Lives across iterations: each ReadGif installs new blocks and frees the previous ones, so
    // that release is part of the measured time.
    CDIB picture;
    for (auto _ : state) {
        // Reading advances the cursor, so every iteration needs a new reader starting at position
        // 0.
        ByteReader reader(bytes);
        if (!ReadGif(picture, reader)) state.SkipWithError("ReadGif failed");
        benchmark::DoNotOptimize(picture.Bits());
    }
    // Counts encoded GIF bytes, not decoded pixels, so throughput compares within one input rather
    // than between inputs.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Read cursor handed to giflib through UserData; it borrows the bytes, which must outlive the open
// handle.
struct Input {
    const std::vector<std::uint8_t>* bytes;
    std::size_t position;
};

int ReadInput(GifFileType* gif, GifByteType* out, int count) {
    auto* in = static_cast<Input*>(gif->UserData);
    // Clamped to what is left: a request for 256 bytes with 10 remaining copies 10, and the next
    // one returns 0.
    const std::size_t n = std::min<std::size_t>(count, in->bytes->size() - in->position);
    std::memcpy(out, in->bytes->data() + in->position, n);
    in->position += n;
    return static_cast<int>(n);
}

void Giflib(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    for (auto _ : state) {
        Input input{&bytes, 0};
        int error = 0;
        GifFileType* gif = DGifOpen(&input, ReadInput, &error);
        if (gif == nullptr || DGifSlurp(gif) != GIF_OK) state.SkipWithError("giflib failed");
        benchmark::DoNotOptimize(gif->SavedImages);
        // Frees the handle and the slurped images inside the timed loop, so giflib's cleanup is
        // measured as well.
        DGifCloseFile(gif, &error);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void Ours_Cartoon800x600(benchmark::State& s) { Ours(s, Cartoon()); }
void Giflib_Cartoon800x600(benchmark::State& s) { Giflib(s, Cartoon()); }
void Ours_SpriteSheet1344x1350(benchmark::State& s) { Ours(s, Sheet()); }
void Giflib_SpriteSheet1344x1350(benchmark::State& s) { Giflib(s, Sheet()); }
void Ours_Noise800x600(benchmark::State& s) { Ours(s, Noise()); }
void Giflib_Noise800x600(benchmark::State& s) { Giflib(s, Noise()); }

BENCHMARK(Ours_Cartoon800x600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Giflib_Cartoon800x600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ours_SpriteSheet1344x1350)->Unit(benchmark::kMicrosecond);
BENCHMARK(Giflib_SpriteSheet1344x1350)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ours_Noise800x600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Giflib_Noise800x600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // BENCHMARK registers each function under its own name, so these strings must be kept equal to
    // the function names above.
    return kinemo::bench::RunAndPrintRatios(
        argc, argv,
        {{"Ours_Cartoon800x600", "Giflib_Cartoon800x600"},
         {"Ours_SpriteSheet1344x1350", "Giflib_SpriteSheet1344x1350"},
         {"Ours_Noise800x600", "Giflib_Noise800x600"}});
}
