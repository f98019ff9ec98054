// One tick of composition: UpdateStage of an 800 × 600 scrolling stage with 25 sprites of the
// games' sizes, 5 of them scaled, against the same scene composed with SDL2 software surfaces
// (8-bit, colour key with RLE, SDL_BlitSurface; SDL_SoftStretch for the scaled ones) and against
// one plain 480,000-byte memcpy. Before timing, the outputs are compared pixel by pixel.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "BenchReport.h"
#include "GifFixtures.h"
#include "TestPictures.h"
#include "kinemo_core/KinemoStage.h"

namespace {

using namespace kinemo;

constexpr int kViewWidth = 800, kViewHeight = 600, kScrollX = 200;

// Position and size are in pixels, frame is 0 to 3 in a 2 × 2 sheet read row by row, and scale is
// a percentage where 100 means unscaled.
struct SpriteSpec {
    int frameWidth, frameHeight;
    int x, y, frame, scale;
};

// The scene is computed without randomness, so both stages and the pictures get the same sprites
// in the same order. The flag changes only the scale, never a frame size, which is why one set of
// sheets serves both scenes.
std::vector<SpriteSpec> Scene(bool scaled) {
    const int sizes[10][2] = {{84, 150}, {175, 140}, {72, 36},   {130, 130}, {220, 126},
                              {96, 96},  {60, 80},   {150, 100}, {40, 40},   {110, 70}};
    std::vector<SpriteSpec> scene;
    for (int i = 0; i < 25; ++i) {
        const int* size = sizes[i % 10];
        // x falls between -30 and 729 and y between -20 and 499. Sprite 0 starts at (-30, -20), so
        // clipping at the top left is part of the work.
        const int x = (i * 173) % 760 - 30;
        const int y = (i * 97) % 520 - 20;
        // Picks sprites 4, 9, 14, 19 and 24; of these 4, 14 and 24 get 90 percent, 9 and 19 get
        // 120.
        const bool isScaled = scaled && i % 5 == 4;
        scene.push_back({size[0], size[1], x, y, i % 4, isScaled ? (i % 10 == 4 ? 90 : 120) : 100});
    }
    return scene;
}

// Holds each picture twice: as a file for the stage that loads by path, and in memory for copying
// into SDL surfaces. The folder is declared first so that it exists before the files are saved and
// is destroyed last.
struct Pictures {
    test::TempFolder folder;
    std::string background;
    std::vector<std::string> sheets;  // one 2 × 2 sheet per sprite of the scene
    CDIB backgroundPicture;
    std::vector<std::unique_ptr<CDIB>> sheetPictures;

    Pictures() {
        const auto bgPixels = test::CartoonPixels(1200, 600, 256, 11);
        background = Save("bg.bmp", 1200, 600, bgPixels, backgroundPicture);
        for (const SpriteSpec& s : Scene(false)) {
            const int w = 2 * s.frameWidth, h = 2 * s.frameHeight;
            auto sheet = std::make_unique<CDIB>();
            // The arguments are evaluated before the push, so the first sheet is numbered 0 in
            // both its name and the last generator argument.
            sheets.push_back(Save("sheet" + std::to_string(sheets.size()) + ".bmp", w, h,
                                  test::SpriteSheetPixels(w, h, s.frameWidth, s.frameHeight, 256,
                                                          static_cast<unsigned>(sheets.size())),
                                  *sheet));
            sheetPictures.push_back(std::move(sheet));
        }
    }

    std::string Save(const std::string& name, int w, int h, const std::vector<std::uint8_t>& pixels,
                     CDIB& picture) {
        // The generated pixels are row by row from the top, so (x, y) sits at y * w + x.
        test::Paint(picture, w, h,
                    [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * w + x]; });
        const std::string path = folder.Path(name);
        picture.SaveFile(path);
        return path;
    }
};

// Built on the first call and then shared, so both sides draw identical pictures and generate them
// only once.
Pictures& SharedPictures() {
    static Pictures pictures;
    return pictures;
}

// ---- ours ----------------------------------------------------------------------------------

struct OurStage {
    CKinemoStage stage;
    std::vector<SpriteSpec> scene;

    explicit OurStage(bool scaled) : scene(Scene(scaled)) {
        Pictures& p = SharedPictures();
        stage.LoadScrollingBackground(p.background, false, kViewWidth, kViewHeight);
        stage.MoveBackground(kScrollX, 0);
        for (std::size_t i = 0; i < scene.size(); ++i) {
            const short index =
                stage.CreateSprite(p.sheets[i], static_cast<short>(scene[i].frameWidth),
                                   static_cast<short>(scene[i].frameHeight));
            // Uses the index CreateSprite returned; a scale of 100 is passed on as well.
            stage.ScaleSprite(index, static_cast<short>(scene[i].scale));
        }
    }
    void Tick(int shift) {
        for (std::size_t i = 0; i < scene.size(); ++i) {
            const SpriteSpec& s = scene[i];
            // Addresses sprites by i + 1, which relies on CreateSprite numbering them 1, 2, 3 in
            // creation order.
            stage.MoveSprite(static_cast<short>(i + 1), static_cast<short>(s.x + shift),
                             static_cast<short>(s.y), static_cast<short>(s.frame));
        }
        stage.UpdateStage();
    }
    std::uint8_t Pixel(int x, int y) const { return *stage.StageBuffer()->PixelAddress(x, y); }
};

// ---- SDL2 ----------------------------------------------------------------------------------

SDL_Surface* SurfaceOf(const CDIB& picture, SDL_Palette* palette) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, picture.GetWidth(), picture.GetHeight(), 8, SDL_PIXELFORMAT_INDEX8);
    // All surfaces share one palette, so blits between them carry the colour indices over
    // unchanged, and those are what the check compares.
    SDL_SetSurfacePalette(surface, palette);
    // Copied row by row because the pitch may exceed the width and the two formats need not store
    // rows in the same order.
    for (int y = 0; y < picture.GetHeight(); ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    picture.PixelAddress(0, y), picture.GetWidth());
    }
    return surface;
}

struct SdlStage {
    std::vector<SpriteSpec> scene;
    SDL_Palette* palette = SDL_AllocPalette(256);
    SDL_Surface* stage =
        SDL_CreateRGBSurfaceWithFormat(0, kViewWidth, kViewHeight, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Surface* background = nullptr;
    std::vector<SDL_Surface*> sheets;  // colour key with RLE, for the unscaled blits
    std::vector<SDL_Surface*> plain;   // stretch sources (RLE surfaces cannot be stretched cheaply)
    std::vector<SDL_Surface*> stretched;

    explicit SdlStage(bool scaled) : scene(Scene(scaled)) {
        Pictures& p = SharedPictures();
        SDL_SetSurfacePalette(stage, palette);
        background = SurfaceOf(p.backgroundPicture, palette);
        for (std::size_t i = 0; i < scene.size(); ++i) {
            const SpriteSpec& s = scene[i];
            SDL_Surface* sheet = SurfaceOf(*p.sheetPictures[i], palette);
            // Index 0 is the transparent colour.
            SDL_SetColorKey(sheet, SDL_TRUE, 0);
            SDL_SetSurfaceRLE(sheet, 1);
            sheets.push_back(sheet);
            plain.push_back(SurfaceOf(*p.sheetPictures[i], palette));
            // Unscaled sprites get a null entry, which keeps this list parallel to the scene.
            // SDL_FreeSurface accepts null, so the destructor needs no test.
            SDL_Surface* target = nullptr;
            if (s.scale != 100) {
                // Integer division drops the fraction: sprite 4, 220 × 126 at 90 percent, becomes
                // 198 × 113. CompareOutputs computes its boxes the same way.
                target = SDL_CreateRGBSurfaceWithFormat(0, s.frameWidth * s.scale / 100,
                                                        s.frameHeight * s.scale / 100, 8,
                                                        SDL_PIXELFORMAT_INDEX8);
                SDL_SetSurfacePalette(target, palette);
                // Stretching copies index 0 like any other pixel, so the target needs its own key
                // for the blit that follows.
                SDL_SetColorKey(target, SDL_TRUE, 0);
            }
            stretched.push_back(target);
        }
    }
    ~SdlStage() {
        for (auto* s : sheets) SDL_FreeSurface(s);
        for (auto* s : plain) SDL_FreeSurface(s);
        for (auto* s : stretched) SDL_FreeSurface(s);
        SDL_FreeSurface(background);
        SDL_FreeSurface(stage);
        SDL_FreePalette(palette);
    }
    void Tick(int shift) {
        // The background is redrawn in full on each tick, which wipes the previous sprites. The
        // rectangles are local because SDL_BlitSurface writes the clipped result back into the
        // destination one.
        SDL_Rect view{kScrollX, 0, kViewWidth, kViewHeight};
        SDL_Rect origin{0, 0, 0, 0};
        SDL_BlitSurface(background, &view, stage, &origin);
        for (std::size_t i = 0; i < scene.size(); ++i) {
            const SpriteSpec& s = scene[i];
            // Frame 3 is column 1, row 1, so it starts at (frameWidth, frameHeight).
            SDL_Rect frame{(s.frame % 2) * s.frameWidth, (s.frame / 2) * s.frameHeight,
                           s.frameWidth, s.frameHeight};
            SDL_Rect at{s.x + shift, s.y, 0, 0};
            if (s.scale == 100) {
                SDL_BlitSurface(sheets[i], &frame, stage, &at);
            } else {
                // Fills the whole target, so nothing of the previous tick's frame remains and no
                // clearing is needed.
                SDL_SoftStretch(plain[i], &frame, stretched[i], nullptr);
                SDL_BlitSurface(stretched[i], nullptr, stage, &at);
            }
        }
    }
    std::uint8_t Pixel(int x, int y) const {
        return static_cast<const std::uint8_t*>(stage->pixels)[y * stage->pitch + x];
    }
};

// ---- the check and the timings --------------------------------------------------------------

void CompareOutputs(bool scaled) {
    OurStage ours(scaled);
    SdlStage sdl(scaled);
    // Both sides must get the same shift. The value 1 reappears as s.x + 1 in the box test below.
    ours.Tick(1);
    sdl.Tick(1);
    int differing = 0, outsideScaled = 0;
    for (int y = 0; y < kViewHeight; ++y) {
        for (int x = 0; x < kViewWidth; ++x) {
            if (ours.Pixel(x, y) == sdl.Pixel(x, y)) continue;
            ++differing;
            bool inScaled = false;
            for (const SpriteSpec& s : ours.scene) {
                const int w = s.frameWidth * s.scale / 100, h = s.frameHeight * s.scale / 100;
                // The test is by box only: a differing pixel counts as inside even where an
                // unscaled sprite overlaps the scaled one.
                inScaled |=
                    s.scale != 100 && x >= s.x + 1 && x < s.x + 1 + w && y >= s.y && y < s.y + h;
            }
            outsideScaled += inScaled ? 0 : 1;
        }
    }
    if (!scaled) {
        std::printf("check: 25 unscaled sprites: %s (%d differing pixels)\n",
                    differing == 0 ? "identical to SDL2" : "DIFFERENT FROM SDL2", differing);
    } else {
        std::printf(
            "check: 20 unscaled + 5 scaled sprites: %d pixels differ from SDL2, %d of them outside "
            "the scaled sprites (SDL_SoftStretch samples pixel centres, the stage steps from "
            "the left edge)\n",
            differing, outsideScaled);
    }
}

void Ours_UpdateStage25Sprites(benchmark::State& state) {
    // Set up outside the loop, so loading and sprite creation are not timed.
    OurStage ours(true);
    int shift = 0;
    for (auto _ : state) {
        // Alternates 1, 0, 1, so every sprite moves by one pixel on each tick and no tick repeats
        // the positions before it.
        shift ^= 1;
        ours.Tick(shift);
        benchmark::ClobberMemory();
    }
}

void SDL2_Blit25Sprites(benchmark::State& state) {
    SdlStage sdl(true);
    int shift = 0;
    for (auto _ : state) {
        shift ^= 1;
        sdl.Tick(shift);
        benchmark::ClobberMemory();
    }
}

void Memcpy480000(benchmark::State& state) {
    // One byte for each pixel of the 800 × 600 view.
    std::vector<std::uint8_t> from(480000, 7), to(480000);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        // Together with ClobberMemory this keeps the compiler from dropping a copy whose result
        // nobody reads.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

// The function names are also the lookup keys in main; after renaming one without the other, its
// ratio would no longer be printed.
BENCHMARK(Ours_UpdateStage25Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(SDL2_Blit25Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memcpy480000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The checks only print, so the timings follow whatever they find. The first one also builds
    // the shared pictures, ahead of any benchmark.
    CompareOutputs(false);
    CompareOutputs(true);
    return kinemo::bench::RunAndPrintRatios(argc, argv,
                                            {{"Ours_UpdateStage25Sprites", "SDL2_Blit25Sprites"},
                                             {"Ours_UpdateStage25Sprites", "Memcpy480000"}});
}
