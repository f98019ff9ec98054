/*
 * Replays the game's movements without the game itself and writes the results as pictures for
 * judging the art. Game holds the sprites, a background that pasted sprites become part of, and
 * the counters for boys, blocks and rope. The write functions change those counters tick by tick,
 * call walk or climbdo to carry them over to the sprites, and then add stage() to a filmstrip, so
 * a change that is not carried over does not show. Each filmstrip function builds its own Game,
 * and the overlay needs none, since it draws the layout positions straight onto the background.
 */
#include "trekkan/review_scene.h"

#include <string>
#include <vector>

#include "review.h"
#include "trekkan/scene/TrekkanLayout.h"
#include "trekkan/art_palette.h"
#include "trekkan/words/LetterTables.h"

namespace trekkan {

namespace scene = lexova::trekkan::scene;
using lexova::trekkan::kBeginningLetters;
using lexova::trekkan::kEndingLetters;
using lexova::trekkan::kFirstSheetEndings;

namespace {

using namespace scene;
using picgen::IndexedImage;
using picgen::SheetLayout;

// Points at an image it does not own and remembers where and how to draw it. A sprite keeps its
// starting position and frame -1 until its first move.
struct Sprite {
    const IndexedImage* image;
    SheetLayout layout;
    int x = 800, y = 800, frame = -1, scale = 100;
    void move(int nx, int ny, int f) { x = nx, y = ny, frame = f; }
};

// The sprites of the game window in the order it creates them, and the game's own moves.
class Game {
  public:
    // The sprites point into art, so it must outlive this object. The background is a copy, which
    // lets paste change it without touching art. The pairs of climbers, boys and second ropes
    // share one image each and differ only in position and frame.
    explicit Game(const TrekkanArt& art)
        : art_(art),
          background_(art.background),
          gover{&art.gover, {kBannerW, kBannerH}},
          letters{Sprite{&art.letters1, {kEndingW, kEndingH, 6, 3}},
                  Sprite{&art.letters2, {kLongEndingW, kEndingH, 10, 6}}},
          quest{&art.quest, {kQuestW, kQuestH, 2, 1}},
          ropes{Sprite{&art.rope1, {kRope1Size, kRope1Size}},
                Sprite{&art.lowRope, {kLowRopeW, kLowRopeH}},
                Sprite{&art.rope2, {kRope2Size, kRope2Size}},
                Sprite{&art.rope2, {kRope2Size, kRope2Size}}},
          climbers{Sprite{&art.climbers, {kClimberW, kClimberH, 6, 3}},
                   Sprite{&art.climbers, {kClimberW, kClimberH, 6, 3}}},
          wheel{&art.wheel, {kWheelW, kWheelH, 5, 1}},
          trees{&art.trees, {kTreesW, kTreesH}},
          camel{&art.camel, {kCamelW, kCamelH, 5, 4}},
          blocks{Sprite{&art.blocks[0], {kBlockW, kBlockH}},
                 Sprite{&art.blocks[1], {kBlockW, kBlockH}},
                 Sprite{&art.blocks[2], {kBlockW, kBlockH}},
                 Sprite{&art.blocks[3], {kBlockW, kBlockH}}},
          boya{&art.boys, {kBoyW, kBoyH, 16, 9}},
          boyb{&art.boys, {kBoyW, kBoyH, 16, 9}} {}

    // Starts from a fresh copy of the background each time, so moved sprites leave no trail and
    // calling it changes nothing in the game.
    IndexedImage stage() const {
        picgen::ReviewStage s(background_);
        for (const Sprite* sp : table()) draw(s, *sp);
        return s.image();
    }
    // Makes the sprite part of the background for good. The sprite can then be moved and used
    // again, which is how one camel sprite gives four camels and one sheet sprite several endings.
    void paste(const Sprite& sp) {
        picgen::ReviewStage s(background_);
        draw(s, sp);
        background_ = s.image();
    }

    // The scene as Play leaves it: palms, camels with their blocks, rope, climbers, endings.
    void setUp(const std::array<int, 4>& endingIndex) {
        trees.scale = kTreesScale;
        trees.move(kTreesX, kTreesY, 0);
        paste(trees);
        trees.move(kTreesParked.x, kTreesParked.y, 0);
        for (int i = 0; i < 4; ++i) {
            blockX[i] = blockOnCamelX(i);
            blockY[i] = kCamelBlockY;
            // blockX holds the logical position and only the drawing adds kBlockDrawDx; code that
            // reads blockX later must not expect the offset in it.
            blocks[i].scale = kCamelBlockScale;
            blocks[i].move(blockX[i] + kBlockDrawDx, kCamelBlockY, 0);
            // The four camels get frames 18, 17, 16 and 15, so they are not in step with one
            // another.
            camel.move(camelX(i), kCamelY, 18 - i);
            paste(camel);
        }
        ropes[0].move(kRope1X, kRope1Y, 0);
        ropes[1].move(kLowRopeX, kLowRopeY, 0);
        ropes[2].move(kRope2X, kRope2Y, 0);
        ropes[3].move(kRope2X, kRope2Y, 0);
        wheel.move(kWheelX, kWheelY, 0);
        climberFrame = kClimberRestFrame;
        climbdo();
        for (int i = 0; i < 4; ++i) {
            const int n = endingIndex[i];
            Sprite& sheet = letters[n < kFirstSheetEndings ? 0 : 1];
            // The second sheet counts its frames from 0, hence the subtraction for endings beyond
            // the first sheet.
            sheet.move(endingX(i), endingY(i), n < kFirstSheetEndings ? n : n - kFirstSheetEndings);
            paste(sheet);
            // Parked after pasting, or stage() would draw the sheet a second time over the
            // background.
            sheet.move(kLettersParked.x, kLettersParked.y, 0);
        }
    }

    // Carries position, scale and phase over to both boys, who share one phase but may use
    // different rows. With carrying set the active block follows boyx and boyy, so active must be
    // a valid index then, not -1. Only the block's sprite moves; blockX and blockY keep their old
    // values.
    void walk(bool carrying) {
        if (boyscale != 100) boya.scale = boyb.scale = boyscale;
        boya.move(boyx + kBoyA, boyy, lexova::frameOf(rowa, phase));
        boyb.move(boyx + kBoyB, boyy, lexova::frameOf(rowb, phase));
        if (carrying) {
            if (blockScale[active] != 100) blocks[active].scale = blockScale[active];
            blocks[active].move(carriedBlockX(boyx), boyy + kCarryDy, 0);
        }
    }
    // The boys' sheet has 16 columns, so the phase runs from 0 to 15 and then starts over.
    void walkinc() { phase = phase + 1 > 15 ? 0 : phase + 1; }
    // Advances the rope by one tick, with st = 1 for winding and -1 for unwinding. The low rope
    // moves right and up while the other moves right and down, 2 px each way, so both slide along
    // their own lines. Adding 5 before the remainder keeps the wheel frame positive: from 0, a
    // step of -1 gives 4. The climber's frame wraps within 0 to 16 and so leaves out 17, the
    // falling picture. Nothing shows until climbdo runs.
    void climbinc(int st) {
        wheelFrame = (wheelFrame + st + 5) % 5;
        ropeX[1] += 2 * st, ropeY[1] -= 2 * st;
        ropeX[3] += 2 * st, ropeY[3] += 2 * st;
        wound += 2 * st;
        climberFrame -= st;
        if (climberFrame > 16) climberFrame = 0;
        if (climberFrame < 0) climberFrame = 16;
    }
    void climbdo() {
        for (int i = 0; i < 2; ++i) {
            // climbersLeft works as the highest index still on the rope, so 1 moves both climbers.
            // They take their place from rope 3 and therefore travel with it.
            if (i <= climbersLeft)
                climbers[i].move(climberX(i, ropeX[3]), climberY(i, ropeY[3]), climberFrame);
            // Picks ropes 1 and 3, the two that run; 0 and 2 stay at rest.
            ropes[2 * i + 1].move(ropeX[2 * i + 1], ropeY[2 * i + 1], 0);
        }
        wheel.move(kWheelX, kWheelY, wheelFrame);
    }
    void putquest(int slot, int frame) { quest.move(questX(slot), questY(slot), frame); }

    const TrekkanArt& art_;
    IndexedImage background_;
    Sprite gover;
    std::array<Sprite, 2> letters;
    Sprite quest;
    std::array<Sprite, 4> ropes;
    std::array<Sprite, 2> climbers;
    Sprite wheel, trees, camel;
    std::array<Sprite, 4> blocks;
    Sprite boya, boyb;

    // One boyx and boyy serve both boys, who stand at kBoyA and kBoyB from it.
    int boyx = kBoyHomeX, boyy = kBoyY, boyscale = 100, boystep = 4, phase = 0;
    int rowa = 1, rowb = 1, active = -1;
    std::array<int, 4> blockX{}, blockY{}, blockScale{120, 120, 120, 120};
    // Starts at the rest places, in the same order as ropes. climbinc changes only entries 1 and
    // 3.
    std::array<int, 4> ropeX{kRope1X, kLowRopeX, kRope2X, kRope2X};
    std::array<int, 4> ropeY{kRope1Y, kLowRopeY, kRope2Y, kRope2Y};
    // wound counts the pixels pulled in by climbinc and tells the walk back how much rope is left
    // to let out.
    int wheelFrame = 0, climberFrame = kClimberRestFrame, climbersLeft = 1, wound = 0;

  private:
    // The order decides what covers what: sprites later in the list are drawn over earlier ones,
    // so the boys come out in front of the blocks, and the blocks in front of the camel.
    std::vector<const Sprite*> table() const {
        std::vector<const Sprite*> t{&gover, &letters[0], &letters[1], &quest};
        for (const Sprite& r : ropes) t.push_back(&r);
        t.push_back(&climbers[0]);
        t.push_back(&climbers[1]);
        t.push_back(&wheel);
        t.push_back(&trees);
        t.push_back(&camel);
        for (const Sprite& b : blocks) t.push_back(&b);
        t.push_back(&boya);
        t.push_back(&boyb);
        return t;
    }
    static void draw(picgen::ReviewStage& s, const Sprite& sp) {
        s.draw(*sp.image, sp.layout, sp.frame, sp.x, sp.y, sp.scale, kKeyIndex);
    }
};

// An ending that is not in the table gives 0, the same answer as for the first ending.
int endingIndex(std::string_view ending) {
    for (int i = 0; i < static_cast<int>(kEndingLetters.size()); ++i)
        if (kEndingLetters[i] == ending) return i;
    return 0;
}

void writeOverlay(const picgen::PictureSet& set, const TrekkanArt& art) {
    picgen::LayoutOverlay o(art.background, set.palette());
    const picgen::Rgb red{230, 0, 0}, blue{0, 60, 230}, green{0, 140, 0}, black{0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        o.box(blockPlaceX(i), slotY(i), kBlockW, kBlockH, "slot " + std::to_string(i), red);
        o.box(endingX(i), endingY(i), 70, 35, "ending", blue);
        o.point(questX(i), questY(i), "?", green);
    }
    o.box(kWheelX, kWheelY, kWheelW, kWheelH, "wheel", red);
    o.box(kRope1X, kRope1Y, kRope1Size, kRope1Size, "rope1", blue);
    o.box(kLowRopeX, kLowRopeY, kLowRopeW, kLowRopeH, "lropeb", green);
    o.box(kRope2X, kRope2Y, kRope2Size, kRope2Size, "rope2", blue);
    for (int i = 0; i < 2; ++i)
        o.box(climberX(i), climberY(i), kClimberW, kClimberH, "climber", black);
    // Multiplying before dividing matters in whole numbers: 472 * 90 / 100 is 424, while 90 / 100
    // first would give 0.
    o.box(kTreesX, kTreesY, kTreesW * kTreesScale / 100, kTreesH * kTreesScale / 100, "trees 90%",
          green);
    for (int j = 0; j < 4; ++j) {
        o.box(homeX(j) - 12, kCamelY, kCamelW, kCamelH, "camel", black);
        o.box(homeX(j) + kCamelBlockDx - 12, kCamelBlockY, 86, 43, "block", red);
    }
    o.box(kHoistX, kHoistY, kBlockW, kBlockH, "hoist", red);
    o.box(kBoyHomeX + kBoyA, kBoyY, kBoyW, kBoyH, "boya", blue);
    o.box(kBoyHomeX + kBoyB, kBoyY, kBoyW, kBoyH, "boyb", blue);
    o.point(70 + kBoyA + 40, kFrontFeetY, "feet at x 70", black);
    o.point(-30 + kBoyA + 28, kSlopeTopFeetY, "feet at x -30", black);
    o.write(set.reviewPath("trke-overlay.png"));
}

// Plays one whole game (four words) on a copy of the stage, filming the parts worth judging.
void writeGameFilmstrips(const picgen::PictureSet& set, const TrekkanArt& art) {
    const std::array<std::string_view, 4> slotEnds = {"at", "ip", "ed", "ink"};
    const std::array<int, 4> answers = {3, 1, 2, 0};  // what, chip, shed, think
    Game g(art);
    std::array<int, 4> ends{};
    for (int i = 0; i < 4; ++i) ends[i] = endingIndex(slotEnds[i]);
    g.setUp(ends);
    g.putquest(0, 1);
    g.stage();
    const auto& pal = set.palette();

    picgen::Filmstrip rest(0, 0, lexova::kStageWidth, lexova::kStageHeight, 1);
    rest.add(g.stage(), "after Play, before the walk-in");

    picgen::Filmstrip walkIn(380, 400, 420, 200, 4);
    picgen::Filmstrip walkRight(200, 400, 600, 200, 4);
    picgen::Filmstrip lift(560, 350, 240, 250, 7);
    picgen::Filmstrip carry(0, 300, 560, 300, 4);
    picgen::Filmstrip carryBack(0, 300, 330, 300, 6);
    picgen::Filmstrip lower(0, 300, 330, 300, 6);
    picgen::Filmstrip hoist(0, 20, 720, 440, 3);
    picgen::Filmstrip unwind(0, 20, 800, 580, 3);
    picgen::Filmstrip dance(0, 380, 800, 220, 3);

    // Walk-in from the right.
    g.boyx = kBoyEntryX;
    g.phase = 1;
    for (int tick = 0;; ++tick) {
        g.boyx -= g.boystep;
        // Tested after the step but before drawing, so the boys end at or just past home and that
        // last position is not shown until the next walk.
        if (g.boyx <= kBoyHomeX) break;
        g.walkinc();
        g.walk(false);
        if (tick % 3 == 0) walkIn.add(g.stage(), "walk-in " + std::to_string(tick));
    }

    for (int word = 0; word < 4; ++word) {
        const int b = answers[word];
        g.active = b;
        // The first walkinc turns 15 into 0, so the walk begins on the first picture of its row.
        g.phase = 15;
        const int targetx = liftX(b);
        // The first block is fetched from home, to the left; later ones are fetched coming back
        // from the slope, to the right. The loop stops less than one step beyond the target.
        const int walkdir = word > 0 ? 1 : -1;
        for (int tick = 0;
             (g.boyx > targetx && walkdir == -1) || (g.boyx < targetx && walkdir == 1); ++tick) {
            g.boyx += walkdir * g.boystep;
            g.walkinc();
            g.walk(false);
            if (word == 1 && tick % 4 == 0)
                walkRight.add(g.stage(), "to the block " + std::to_string(tick));
        }
        // Lift.
        int targety = g.boyy + kHeldBlockDy;
        g.phase = 0;
        g.rowa = g.rowb = row::kLift;
        int liftdir = 1;
        // The phase rises from 0 to 15 in the first fifteen ticks while the block stays put. From
        // the sixteenth on it falls again, and the block comes down 4 px a tick until it reaches
        // the held height. The phase stops at 0 if the block still has further to go.
        for (int tick = 0;; ++tick) {
            if (liftdir == 1 && g.phase >= 15) liftdir = -1;
            if (g.blockY[b] >= targety) break;
            g.phase = std::max(0, g.phase + liftdir);
            if (liftdir == -1) {
                g.blockY[b] += 4;
                g.blocks[b].move(liftedBlockX(g.boyx), g.blockY[b], 0);
            }
            // Passes false because this loop places the block itself; true would snap it to the
            // carrying position.
            g.walk(false);
            if (word == 0 && tick % 2 == 0) lift.add(g.stage(), "lift " + std::to_string(tick));
        }
        g.rowa = g.rowb = 1;
        g.phase = 15;
        // Carry to the left edge.
        for (int tick = 0; g.boyx > kCarryEndX; ++tick) {
            g.boyx -= g.boystep;
            // Past this point the boys go up the slope: half the step, 2 px higher and 1% smaller
            // each tick. The block shrinks only while the boys do, and no further than 100, so ten
            // such ticks take them from 100 to 90 and the block from 120 to 110.
            if (g.boyx < kBackOfSceneX) {
                g.rowa = row::kCarryAtBackLeftBoy, g.rowb = row::kCarryAtBackRightBoy;
                g.boystep = 2;
                if (g.boyscale > kSmallestBoyScale) {
                    --g.boyscale;
                    if (g.blockScale[b] > 100) --g.blockScale[b];
                }
                g.boyy -= 2;
            }
            g.walkinc();
            g.walk(true);
            if (word == 0 && g.boystep == 4 && tick % 6 == 0)
                carry.add(g.stage(), "carry " + std::to_string(tick));
            if (word == 0 && g.boystep == 2 && tick % 3 == 0)
                carryBack.add(g.stage(), "back " + std::to_string(tick) + " scale " +
                                             std::to_string(g.boyscale));
        }
        targety = g.boyy + kLowerDepth;
        // The carry moved only the block's sprite, so its logical position has to be caught up
        // before the lowering counts from it.
        g.blockX[b] = carriedBlockX(g.boyx);
        g.blockY[b] = g.boyy + kHeldBlockDy;
        g.phase = 0;
        // Lower onto the rope (the rope is unwound: words are filmed one after the other).
        for (int tick = 0; g.blockY[b] < targety; ++tick) {
            g.walkinc();
            g.rowa = row::kLowerLeftBoy, g.rowb = row::kLowerRightBoy;
            g.blockY[b] += 2;
            g.blocks[b].move(carriedBlockX(g.boyx), g.blockY[b], 0);
            g.walk(false);
            if (word == 0) lower.add(g.stage(), "lower " + std::to_string(tick));
        }
        // Hoist.
        g.blockX[b] = carriedBlockX(g.boyx);
        for (int tick = 0; g.blockY[b] > slotY(word); ++tick) {
            // Two pixels up and two to the right match what climbinc does to the low rope, so the
            // block stays on the hook all the way. A rise of 100 px takes 50 ticks and leaves 100
            // more in wound.
            g.blockY[b] -= 2, g.blockX[b] += 2;
            g.climbinc(1);
            g.climbdo();
            g.blocks[b].move(g.blockX[b], g.blockY[b], 0);
            if (word == 3 && tick % 8 == 0) hoist.add(g.stage(), "hoist " + std::to_string(tick));
        }
        // Into the slot.
        g.blockX[b] = slotEntryX(word);
        while (g.blockX[b] < blockPlaceX(word)) {
            g.blockX[b] += 4;
            g.blocks[b].move(g.blockX[b], g.blockY[b], 0);
        }
        // The paste has to come before the lines below, which send the same sprite back to its
        // camel at its old scale; the word stays behind in the background.
        g.paste(g.blocks[b]);
        if (word == 3) hoist.add(g.stage(), "in the slot");
        g.blockX[b] = blockReturnedX(b);
        g.blockY[b] = kCamelBlockY;
        g.blocks[b].scale = g.blockScale[b] = kCamelBlockScale;
        g.blocks[b].move(g.blockX[b] + kBlockDrawDx, kCamelBlockY, 0);
        // Rest.
        for (g.phase = 15; g.phase > 0;) {
            --g.phase;
            g.walk(false);
            if (word == 0) lower.add(g.stage(), "rest " + std::to_string(g.phase));
        }
        // Walk back; the rope unwinds.
        const int back = walkBackX(word);
        g.rowa = g.rowb = row::kWalkRightAtBack;
        g.phase = 15;
        for (int tick = 0;; ++tick) {
            // Comes before the stop test, so the rope also moves on the tick that ends the walk.
            // Each tick lets out the 2 px that one hoisting tick took in.
            if (g.wound > 0) {
                g.climbinc(-1);
                g.climbdo();
            }
            if (g.boyx >= back) break;
            g.boyx += g.boystep;
            if (g.boyx >= kBackOfSceneX) {
                // Back on level ground, height and scale are set outright, which removes whatever
                // the slope's steps left over.
                g.boyy = kBoyY, g.boyscale = 100, g.rowa = g.rowb = row::kWalkRight;
            } else {
                // The step is still 2 from the way up and becomes 4 only once the scale is back at
                // 100.
                if (g.boyscale < 100)
                    ++g.boyscale;
                else
                    g.boystep = 4;
                g.boyy += 2;
            }
            g.walkinc();
            g.walk(false);
            if (word == 3 && tick % 20 == 0) unwind.add(g.stage(), "back " + std::to_string(tick));
        }
        g.active = -1;
        // The last word has no slot after it, so the question mark stays where it is until the
        // dance.
        if (word < 3) g.putquest(word + 1, 1);
    }
    g.quest.move(800, 800, 0);
    // Dance.
    g.rowa = g.rowb = row::kDance;
    g.boyy += kDanceDrop;
    for (int count = 1; count <= kDanceTicks + 1; ++count) {
        // danceStep gives the direction as well as the amount, so the phase can run off either end
        // and wraps both ways. On ticks where danceMoves holds, the boys shift against the sign of
        // d, to the left for a positive step.
        const int d = danceStep(count);
        g.phase += d;
        if (g.phase > 15) g.phase = 0;
        if (g.phase < 0) g.phase = 15;
        if (danceMoves(count)) g.boyx -= kDanceStepX * d;
        g.walk(false);
        // The first picture is taken at count 75 and then one every 25 ticks.
        if (count > 50 && count % 25 == 0) dance.add(g.stage(), "dance " + std::to_string(count));
    }

    rest.write(set.reviewPath("scene-rest.png"), pal);
    walkIn.write(set.reviewPath("boys-walk-in.png"), pal);
    walkRight.write(set.reviewPath("boys-walk-right.png"), pal);
    lift.write(set.reviewPath("boys-lift.png"), pal);
    carry.write(set.reviewPath("boys-carry.png"), pal);
    carryBack.write(set.reviewPath("boys-carry-back.png"), pal);
    lower.write(set.reviewPath("boys-lower-rest.png"), pal);
    hoist.write(set.reviewPath("rope-winding.png"), pal);
    unwind.write(set.reviewPath("rope-unwinding.png"), pal);
    dance.write(set.reviewPath("boys-dance.png"), pal);
}

// Runs the camel on the spot with a block on its back, so that any slip between saddle and block
// shows. setUp is not called, which leaves the background free of palms and pasted camels.
void writeCamelFilmstrip(const picgen::PictureSet& set, const TrekkanArt& art) {
    Game g(art);
    picgen::Filmstrip strip(180, 370, 260, 200, 5);
    for (int frame = 18; frame >= 0; --frame) {
        g.camel.move(218, kCamelY, frame);
        g.blocks[0].scale = 120;
        g.blocks[0].move(218 + kCamelBlockDx, kCamelBlockY, 0);
        strip.add(g.stage(), "camel " + std::to_string(frame));
    }
    strip.write(set.reviewPath("camel-cycle.png"), set.palette());
}

void writeClimberFilmstrips(const picgen::PictureSet& set, const TrekkanArt& art) {
    Game g(art);
    // Without setUp the ropes would still be at their starting position, so they are placed by
    // hand.
    g.ropes[0].move(kRope1X, kRope1Y, 0);
    g.ropes[1].move(kLowRopeX, kLowRopeY, 0);
    g.ropes[2].move(kRope2X, kRope2Y, 0);
    g.ropes[3].move(kRope2X, kRope2Y, 0);
    picgen::Filmstrip climb(470, 120, 180, 170, 6, 2);
    g.climberFrame = 0;
    // Starting from 0, eighteen ticks show frames 1 to 16, then 0 and 1 again: the full cycle and
    // the join back to its start.
    for (int tick = 0; tick < 18; ++tick) {
        g.climbinc(-1);  // unwinding: the climbers go up the rope
        g.climbdo();
        climb.add(g.stage(), "frame " + std::to_string(g.climberFrame));
    }
    climb.write(set.reviewPath("climbers-cycle.png"), set.palette());

    // A fall of the lower climber.
    picgen::Filmstrip fall(380, 20, 420, 400, 4);
    g.climbersLeft = 1;
    for (int steps = 1;; ++steps) {
        g.climbinc(1);
        // climbinc has already taken one frame off, so the climber goes down two a step, and here
        // the wrap leads to 17, the falling picture. Coming from frame 1, the first three steps
        // show 17, 15 and 13.
        g.climberFrame = g.climberFrame - 1 < 0 ? 17 : g.climberFrame - 1;
        // The rope's running position goes in along with the step count, so the fall starts from
        // where the unwinding above left the rope, 36 px up and to the left of rest.
        const int x = fallX(1, g.ropeX[3], steps), y = fallY(1, g.ropeY[3], steps);
        g.climbers[1].move(x, y, g.climberFrame);
        if (steps % 3 == 1) fall.add(g.stage(), "fall " + std::to_string(steps));
        // The only way out of the loop, so fallX has to keep growing with steps until it passes
        // the stage's right edge.
        if (x > lexova::kStageWidth) break;
    }
    fall.write(set.reviewPath("climbers-fall.png"), set.palette());
}

}  // namespace

// The four parts share no state and can be run in any order or left out one by one.
void writeReview(const picgen::PictureSet& set, const TrekkanArt& art) {
    writeOverlay(set, art);
    writeGameFilmstrips(set, art);
    writeCamelFilmstrip(set, art);
    writeClimberFilmstrips(set, art);
}

}  // namespace trekkan
