/*
 * Renders still pictures and filmstrips that show the sprites at their game positions. writeReview
 * first writes the overlay and the finished scene, then traces two words and cuts each trace into
 * strips by phase name, and ends with the dolphin. Everything is composed on indexed images:
 * stageAtStart supplies the background with letters, film replays the ticks over it, and put
 * pastes one sprite frame with the palette's key index.
 */
#include "pool_review.h"

#include <array>
#include <functional>

#include "dabbit/scene/PoolScene.h"
#include "lettering.h"
#include "review.h"
#include "word_trace.h"

namespace dabbit {

namespace scene = lexova::dabbit::scene;

namespace {

using picgen::ReviewStage;
using Sprite = PoolPictures::Sprite;

// Words on the rungs for the review: first and last consonant of each.
constexpr std::array<const char*, 4> kReviewWords{"fl", "wk", "mn", "bt"};

void put(ReviewStage& stage, const Sprite& sprite, const trace::Placement& at, std::uint8_t key) {
    stage.draw(sprite.image, sprite.layout, at.frame, at.x, at.y, 100, key);
}

// The background with the consonants of the review words pasted on, as the game does at
// the start of a game.
picgen::IndexedImage stageAtStart(const PoolPictures& p, std::uint8_t key) {
    ReviewStage stage(p.background);
    for (int r = 0; r < 4; ++r) {
        // The alphabet frames follow the letters, so "fl" gives frames 5 and 11. The same number
        // looks up the letter's inset, so the review words must be lowercase a to z.
        const int head = kReviewWords[r][0] - 'a', tail = kReviewWords[r][1] - 'a';
        const int y = scene::kRungY[r];
        put(stage, p.alphabet, {head, scene::headGlyphX(scene::kRungX, kLetterInset[head]), y},
            key);
        put(stage, p.alphabet, {tail, scene::tailGlyphX(scene::kRungX, kLetterInset[tail]), y},
            key);
    }
    return stage.image();
}

void writeOverlays(const PoolPictures& p, const picgen::Palette& palette, const std::string& dir) {
    const std::uint8_t key = palette.keyIndex();
    picgen::LayoutOverlay overlay(p.background, palette);
    const picgen::Rgb red{230, 0, 0}, blue{0, 60, 230}, green{0, 150, 0}, black{0, 0, 0};
    for (int r = 0; r < 4; ++r) {
        const int y = scene::kRungY[r];
        overlay.box(scene::headGlyphX(scene::kRungX, 0), y, scene::kGlyphWidth, scene::kGlyphHeight,
                    "", blue);
        overlay.box(scene::tailGlyphX(scene::kRungX, 0), y, scene::kGlyphWidth, scene::kGlyphHeight,
                    "", blue);
        overlay.box(scene::kGapX, y + 2, scene::kGapWidth, scene::kGapHeight,
                    "gap " + std::to_string(r), red);
        overlay.box(scene::kBoardTip, scene::kBoardTop[r], scene::kBoardEnd - scene::kBoardTip, 1,
                    "board", green);
    }
    for (int slot = 0; slot < 7; ++slot)
        overlay.box(scene::tileX(slot), scene::kTileY, scene::kGapWidth, scene::kGapHeight,
                    slot == 0 ? "tiles" : "", red);
    overlay.box(152, 449, 75, 120, "boy waits", blue);
    overlay.box(704, 414, 75, 120, "ladder foot", blue);
    overlay.box(scene::kPoolTopX, scene::kPoolTopY, scene::kPoolTopWidth, scene::kPoolTopHeight,
                "pool top", black);
    overlay.box(scene::kSplashX, scene::kSplashY, 130, 100, "splash", green);
    overlay.box(410, 412, 130, 130, "swim", black);
    overlay.box(84, 371, 130, 130, "out", black);
    // Labels the path at frames 0, 8, 16 and so on. The pointer is read without a test, so each
    // tick of dolphinSwim() must hold a dolphin.
    for (const auto& t : trace::dolphinSwim())
        if (t.dolphin->frame % 8 == 0)
            overlay.point(t.dolphin->x + 110, t.dolphin->y + 90, std::to_string(t.dolphin->frame),
                          blue);
    overlay.write(dir + "/pooln14b-overlay.png");

    // The scene as a finished game leaves it: every word made, the tiles in their row.
    ReviewStage done(stageAtStart(p, key));
    for (int r = 0; r < 4; ++r)
        put(done, p.placedPairs, {r * 2 % 7, scene::kGapX, scene::kRungY[r] + 2}, key);
    // Goes on before the tiles, because its piece of deck would hide those it overlaps.
    put(done, p.poolTop, {0, scene::kPoolTopX, scene::kPoolTopY}, key);
    for (int slot = 0; slot < 7; ++slot)
        put(done, p.tiles, {slot, scene::tileX(slot), scene::kTileY}, key);
    put(done, p.boySmall, {32, 152, 449}, key);
    picgen::Filmstrip whole(0, 0, lexova::kStageWidth, lexova::kStageHeight, 1);
    whole.add(done.image(), "words made, tiles in their row, the boy waiting");
    whole.write(dir + "/pooln14b-words.png", palette);
}

// Plays ticks onto the stage; every `every`-th tick becomes a cell of the filmstrip.
void film(const PoolPictures& p, const picgen::Palette& palette, const std::string& path,
          picgen::IndexedImage& base, const std::vector<trace::Tick>& ticks,
          const std::function<bool(const trace::Tick&)>& wanted, int every, int x, int y, int w,
          int h, int columns, int zoom) {
    const std::uint8_t key = palette.keyIndex();
    picgen::Filmstrip strip(x, y, w, h, columns, zoom);
    int shown = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const trace::Tick& t = ticks[i];
        // A placed pair becomes part of base and stays for all later ticks. This comes before the
        // filter so that the pair also lands when its tick is not shown. The caller's image is
        // changed.
        if (t.placingPair) {
            ReviewStage paste(base);
            put(paste, p.placedPairs, *t.placingPair, key);
            base = paste.image();
        }
        // Every `every`-th tick, and every waiting tick (the blinking marks).
        if (!wanted(t) || (shown++ % every != 0 && !t.questions[0])) continue;
        // Starts from base for each cell, so moving sprites leave no trail.
        ReviewStage stage(base);
        // The large boy is drawn before the pool top so that he sinks behind the edge; the sprites
        // after it stay in front.
        if (t.boyLarge) put(stage, p.boyLarge, *t.boyLarge, key);
        put(stage, p.poolTop, {0, scene::kPoolTopX, scene::kPoolTopY}, key);
        if (t.dolphin) put(stage, p.dolphin, *t.dolphin, key);
        if (t.carriedTile) put(stage, p.tiles, *t.carriedTile, key);
        if (t.boySmall) put(stage, p.boySmall, *t.boySmall, key);
        if (t.splash) put(stage, p.splash, *t.splash, key);
        for (const auto& q : t.questions)
            if (q) put(stage, p.question, *q, key);
        strip.add(stage.image(), t.phase + " " + std::to_string(i));
    }
    strip.write(path, palette);
}

// Copies the names into strings held by the returned function, since the array behind an
// initializer_list does not outlive the call. Names must match the phase exactly; an unknown one
// simply selects nothing.
std::function<bool(const trace::Tick&)> phases(std::initializer_list<const char*> names) {
    std::vector<std::string> list(names.begin(), names.end());
    return [list](const trace::Tick& t) {
        for (const auto& n : list)
            if (t.phase == n) return true;
        return false;
    };
}

}  // namespace

void writeReview(const PoolPictures& p, const picgen::Palette& palette, const std::string& dir) {
    writeOverlays(p, palette, dir);
    const std::uint8_t key = palette.keyIndex();
    // Covers the two extremes, the first tile to the lowest rung and the last tile to the highest.
    for (const auto& [slot, rung] : {std::pair{0, 0}, std::pair{6, 3}}) {
        const auto ticks = trace::word(slot, rung, rung == 3);
        picgen::IndexedImage base = stageAtStart(p, key);
        const std::string stem =
            dir + "/word-slot" + std::to_string(slot) + "-rung" + std::to_string(rung);
        // Each strip gets its own copy of base because film pastes into it. Each one also replays
        // the trace from the start, so a pair placed before the leap is already on the rung in the
        // diving strip.
        picgen::IndexedImage waiting = base;
        film(p, palette, stem + "-0-wait-for-a-rung.png", waiting, ticks,
             phases({"wait for a rung"}), 1, 0, 0, lexova::kStageWidth, lexova::kStageHeight, 2, 1);
        picgen::IndexedImage first = base;
        film(p, palette, stem + "-1-walk-carry.png", first, ticks,
             phases({"to tile", "carry", "step up", "lift", "wait for a rung"}), 3, 140, 420, 660,
             180, 4, 1);
        picgen::IndexedImage climbing = base;
        // The lowest rung needs only the part of the stage from y = 300 down; for the highest the
        // crop starts at 0 and is 560 px tall.
        const int top = rung == 0 ? 300 : 0;
        film(p, palette, stem + "-2-climb-run.png", climbing, ticks,
             phases({"climb", "placed", "mount", "poise", "run"}), rung == 0 ? 2 : 4, 540, top, 260,
             rung == 0 ? 280 : 560, rung == 0 ? 8 : 6, 1);
        picgen::IndexedImage diving = base;
        film(p, palette, stem + "-3-leap-dive.png", diving, ticks,
             phases({"leap", "dive", "surface"}), 1, 400, rung == 0 ? 300 : 0, 320,
             rung == 0 ? 260 : 560, rung == 0 ? 8 : 10, 1);
        picgen::IndexedImage swimming = base;
        // "surface" is also in the strip before and "climb out" in the one after, so neighbouring
        // strips overlap where the movement passes from one to the next.
        film(p, palette, stem + "-4-swim-out.png", swimming, ticks,
             phases({"surface", "swim", "climb out"}), 2, 60, 340, 560, 220, 4, 1);
        picgen::IndexedImage back = base;
        film(p, palette, stem + "-5-" + (rung == 3 ? "cheer" : "walk-back") + ".png", back, ticks,
             phases({"climb out", "walk back", "waiting", "cheer"}), 1, 0, 340, 320, 260, 8, 1);
    }
    // Uses the bare background without the rung letters, and accepts each tick so that film keeps
    // every third one.
    picgen::IndexedImage pool = p.background;
    film(
        p, palette, dir + "/dolphin-swim.png", pool, trace::dolphinSwim(),
        [](const trace::Tick&) { return true; }, 3, 60, 300, 520, 220, 6, 1);
}

}  // namespace dabbit
