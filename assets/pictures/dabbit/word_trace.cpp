/*
 * Replays one word of the game tick by tick, without drawing, and returns for each tick which
 * sprite frames stand where on the stage. The phases of the replay run in a fixed order, because
 * each starts from the position, row and step that the one before left behind. They move the boy
 * and then record a snapshot of what is showing, mostly through one shared walking call that also
 * drives the splash. The dolphin's swim is traced separately, with no state in common with the
 * words.
 */
#include "word_trace.h"

#include "dabbit/scene/PoolScene.h"

namespace dabbit::trace {

namespace scene = lexova::dabbit::scene;

namespace {

// The boy's state machine, reduced to positions and frames.
class WordReplay {
  public:
    WordReplay(int slot, int rung) : slot_(slot), rung_(rung) {}

    std::vector<Tick> run(bool lastWord) {
        walkToTile();
        carry();
        waitAtLadder();
        climb();
        placedMountPoise();
        runAndLeap();
        dive();
        swim();
        climbOut();
        if (lastWord)
            cheer();
        else
            walkBack();
        return ticks_;
    }

  private:
    // Wraps to 0 after the last step. Phases that set step_ to -1 beforehand therefore show step 0
    // on their first tick.
    void walkinc() { step_ = step_ + 1 > scene::kLastStep ? 0 : step_ + 1; }
    Placement boyAt() const {
        const lexova::StagePoint at = scene::boyDrawn(boyx_, boyy_, row_);
        return {scene::boyFrame(row_, step_), at.x, at.y};
    }
    static Placement placed(int frame, lexova::StagePoint at) { return {frame, at.x, at.y}; }
    // Moves on at every second call, so each splash frame lasts two walks. On its last frame it
    // returns early and splash_ stays set, which keeps that frame in the later snapshots.
    void splashStep() {
        if (sprayFrame_ >= scene::kSplashLastFrame) return;
        if (++sprayTick_ % 2 == 0) return;
        splash_ = Placement{++sprayFrame_, scene::kSplashX, scene::kSplashY};
    }
    // One call of the game's walk: the boy on his first or second sheet, then a snapshot.
    void walk(bool largeSheet, const std::string& phase) {
        ++ticks_count_;
        splashStep();
        if (largeSheet)
            boyLarge_ = boyAt();
        else
            boySmall_ = boyAt();
        snapshot(phase);
    }
    // Sprites stay in the following ticks until their phase resets them. Only the placed pair is
    // cleared here, so it appears in a single tick.
    void snapshot(const std::string& phase) {
        Tick t;
        t.phase = phase;
        t.boyLarge = boyLarge_;
        t.carriedTile = tile_;
        t.placingPair = pairSet_;
        pairSet_.reset();
        t.boySmall = boySmall_;
        t.splash = splash_;
        t.questions = questions_;
        ticks_.push_back(t);
    }
    void walkToTile() {
        boyx_ = scene::kWaitingBoy.x, boyy_ = scene::kWaitingBoy.y;
        row_ = scene::boyrow::waiting, step_ = 0;
        tile_ = Placement{slot_, scene::tileX(slot_), scene::kTileY};
        const int walkTo = scene::walkToTile(scene::tileX(slot_));
        for (;;) {
            boyx_ += 2;
            walkinc();
            walk(false, "to tile");
            if (boyx_ * scene::kBoyXScale >= walkTo) break;
        }
        const lexova::StagePoint holding = scene::pickUpPlace(boyx_, boyy_);
        boyx_ = holding.x, boyy_ = holding.y;
        // carry() picks its phases by this count, so the start value sets how long he walks with
        // the tile: starting 10 lower gives 10 more steps, or 20 px.
        ticks_count_ = scene::carryStartTicks(slot_);
        tile_.reset();
    }
    void carry() {
        for (;;) {
            const int t = ticks_count_;
            if (t < scene::kCarryWalkEnd) {
                boyx_ += 2, row_ = scene::boyrow::carry;
                walkinc();
                walk(false, "carry");
            } else if (t < scene::kStepUpEnd) {
                boyx_ += 2, boyy_ -= 2, row_ = scene::boyrow::stepUp;
                walkinc();
                // Replaces what walkinc() just set, so that the row starts at step 0 whatever step
                // the walk ended on.
                step_ = t - scene::kCarryWalkEnd;
                walk(false, "step up");
            } else {
                row_ = scene::boyrow::lift;
                walkinc();
                step_ = t - scene::kStepUpEnd;
                if (step_ > scene::kLiftShowsAfterStep)
                    tile_ = placed(slot_, scene::liftedTile(boyx_, boyy_, step_));
                walk(false, "lift");
                if (ticks_count_ == scene::kLiftEnd - 1) return;
            }
        }
    }
    void waitAtLadder() {
        // The marks blink: frame 1 for most of the time, frame 0 between.
        for (int frame : {1, 0}) {
            for (int r = 0; r < 4; ++r)
                questions_[r] = placed(frame, scene::gapOf(scene::kRungX, scene::kRungY[r]));
            snapshot("wait for a rung");
        }
        for (auto& q : questions_) q.reset();
    }
    void climb() {
        const int climbTo = scene::climbTarget(scene::kRungY[rung_]);
        // Tested before each 2 px move: from 10 px below climbTo he makes three moves and stops 4
        // px short of it.
        while (boyy_ > climbTo + 4) {
            boyy_ -= 2, row_ = scene::boyrow::climb;
            walkinc();
            tile_ = placed(slot_, scene::climbingTile(boyx_, boyy_));
            walk(false, "climb");
        }
        tile_.reset();
        // Set after the last climbing tick, so the pair shows in the first "placed" tick, the same
        // one in which the carried tile is gone.
        pairSet_ = placed(slot_, scene::gapOf(scene::kRungX, scene::kRungY[rung_]));
        row_ = scene::boyrow::placed, step_ = -1;
    }
    void placedMountPoise() {
        do {
            walkinc();
            walk(false, "placed");
        } while (step_ < scene::kLastStep);
        row_ = scene::boyrow::mount;
        do {
            boyy_ -= 2;
            walkinc();
            walk(false, "mount");
        } while (step_ < 5);
        row_ = scene::boyrow::poise, step_ = -1;
        do {
            boyy_ -= 1;
            walkinc();
            walk(false, "poise");
        } while (step_ < scene::kLastStep);
        row_ = scene::boyrow::run;
    }
    void runAndLeap() {
        // walk() counts the tick before the loop tests it, so starting at -1 gives kRunLastTick +
        // 1 running steps.
        ticks_count_ = -1;
        do {
            boyx_ -= 2;
            walkinc();
            walk(false, "run");
        } while (ticks_count_ < scene::kRunLastTick);
        row_ = scene::boyrow::leap, step_ = -1;
        // From the leap on he is on the large sheet; without this the small boy would stay on the
        // board in every later snapshot.
        boySmall_.reset();
        do {
            boyx_ -= 2;
            walkinc();
            walk(true, "leap");
        } while (step_ < scene::kLastStep);
        row_ = scene::boyrow::dive, step_ = 0;
    }
    void dive() {
        for (;;) {
            // Holds the last step while he keeps falling, instead of wrapping as walkinc() would.
            if (step_ < scene::kLastStep) ++step_;
            boyx_ -= 3;
            if (step_ > 3) {
                boyy_ += 8;
                // Cancels the 3 px taken above, so from step 5 he drops straight down; steps 1 to
                // 4 carry him 12 px to the left.
                if (step_ > 4) boyx_ += 3;
            }
            walk(true, "dive");
            // Takes effect in the next walk, which shows splash frame 0.
            if (scene::splashStarts(boyy_)) sprayFrame_ = -1;
            if (boyy_ >= scene::kUnderWaterY) break;
        }
        row_ = scene::boyrow::surface, step_ = -1;
    }
    void swim() {
        do {
            boyx_ -= 2;
            walkinc();
            walk(true, "surface");
        } while (step_ < scene::kLastStep);
        step_ = -1, row_ = scene::boyrow::swim, ticks_count_ = -1;
        do {
            // The steps before kStrokeRepeatStep are shown once; after that only the part from
            // there to kStrokeLastStep repeats.
            if (++step_ > scene::kStrokeLastStep) step_ = scene::kStrokeRepeatStep;
            boyx_ -= 3;
            walk(true, "swim");
        } while (ticks_count_ < scene::kSwimLastTick);
        step_ = -1, row_ = scene::boyrow::reachWall;
    }
    void climbOut() {
        for (;;) {
            if (step_ == scene::kLastStep) {
                if (row_ == scene::boyrow::reachWall) row_ = scene::boyrow::pullUp, step_ = -1;
                // When the row has just changed above, step_ is -1 and this test fails, so the
                // pull-up is played in full before he stands up.
                if (step_ == scene::kLastStep && row_ == scene::boyrow::pullUp)
                    row_ = scene::boyrow::standUp, step_ = -1;
            }
            // Tested before the step goes up, so it holds for -1 to 7: nine ticks, 9 px. The test
            // on standing up comes after, for steps 0 to 9: 10 px.
            if (row_ == scene::boyrow::reachWall && step_ < 8) boyx_ -= 1;
            ++step_;
            if (row_ == scene::boyrow::standUp) {
                boyy_ += 1;
                if (step_ < 10) boyx_ -= 1;
            }
            walk(true, "climb out");
            if (step_ == scene::kLastStep && row_ == scene::boyrow::standUp) break;
        }
        boyLarge_.reset();
        step_ = -1, row_ = scene::boyrow::walkBack;
    }
    void walkBack() {
        do {
            ++step_;
            if (step_ < scene::kWalkBackDownSteps) boyy_ += 2, boyx_ -= 1;
            if (step_ > scene::kWalkBackTurnAfter) boyx_ += 3;
            walk(false, "walk back");
        } while (step_ != scene::kWalkBackLastStep);
        row_ = scene::boyrow::waiting, step_ = 0;
        // Sets him exactly on the waiting place, wherever the steps above ended.
        boyx_ = scene::kWaitingBoy.x, boyy_ = scene::kWaitingBoy.y;
        walk(false, "waiting");
    }
    void cheer() {
        for (int count = 0; count < 16; ++count) {
            boySmall_ =
                placed(scene::kCheerFirstFrame + count, scene::cheeringBoy(boyx_, boyy_, row_));
            // Recorded without walk(), so the splash does not advance during the cheer.
            snapshot("cheer");
        }
    }

    int slot_, rung_;
    int boyx_ = 0, boyy_ = 0, row_ = 0, step_ = 0, ticks_count_ = 0;
    // Starting on the last frame keeps the splash idle until the dive sets it to -1.
    int sprayFrame_ = scene::kSplashLastFrame, sprayTick_ = 0;
    std::optional<Placement> boyLarge_, boySmall_, tile_, splash_, pairSet_;
    std::array<std::optional<Placement>, 4> questions_;
    std::vector<Tick> ticks_;
};

}  // namespace

// The rung indexes kRungY unchecked and must be 0 to 3. Every call builds a new replay, so no
// splash or position carries over between words.
std::vector<Tick> word(int slot, int rung, bool lastWord) {
    return WordReplay(slot, rung).run(lastWord);
}

std::vector<Tick> dolphinSwim() {
    std::vector<Tick> ticks;
    scene::DolphinSwim swim;
    for (int total = 0; total < scene::kDolphinSteps; ++total) {
        // Advances before recording, so the first tick holds the place after one step, not the
        // starting state.
        swim.advance();
        Tick t;
        t.phase = "dolphin";
        t.dolphin = Placement{swim.frame, swim.at().x, swim.at().y};
        ticks.push_back(t);
    }
    return ticks;
}

}  // namespace dabbit::trace
