#include "word_trace.h"

#include "pool_scene.h"

namespace dabbit::trace {

namespace {

constexpr std::array<int, 19> kRowDx{-72, -72, -72, 0,   0,   -16, -16, -16, -10, -10,
                                     -10, -30, -30, -30, -30, -30, -48, -64, -72};
constexpr std::array<int, 19> kRowDy{-57, -69, -74, 0,   0,   0,   0, 0,   0,  0,
                                     0,   -10, -10, -10, -10, -10, 2, -37, -67};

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
    void walkinc() { step_ = step_ + 1 > 15 ? 0 : step_ + 1; }
    void splashStep() {
        if (sprayFrame_ >= 15) return;
        if (++sprayTick_ % 2 == 0) return;
        splash_ = Placement{++sprayFrame_, scene::kSplashX, scene::kSplashY};
    }
    // One call of the game's walk: the boy on his first or second sheet, then a snapshot.
    void walk(bool largeSheet, const std::string& phase) {
        ++ticks_count_;
        splashStep();
        const int x = boyx_ * 2 + kRowDx[row_], y = boyy_ + kRowDy[row_];
        if (largeSheet)
            boyLarge_ = Placement{(row_ - 11) * 16 + step_, x, y};
        else
            boySmall_ = Placement{row_ * 16 + step_, x, y};
        snapshot(phase);
    }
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
        boyx_ = 112, boyy_ = 523, row_ = 2, step_ = 0;
        tile_ = Placement{slot_, scene::kTileX + scene::kTileStep * slot_, scene::kTileY};
        const int walkTo = scene::kTileX + scene::kTileStep * slot_ + 56;
        for (;;) {
            boyx_ += 2;
            walkinc();
            walk(false, "to tile");
            if (boyx_ * 2 >= walkTo) break;
        }
        boyx_ += kRowDx[0] / 2;
        ticks_count_ = 18 - (6 - slot_) * 16;
        boyy_ += kRowDy[0] - 20;
        tile_.reset();
    }
    void carry() {
        for (;;) {
            const int t = ticks_count_;
            if (t < 24) {
                boyx_ += 2, row_ = 3;
                walkinc();
                walk(false, "carry");
            } else if (t < 40) {
                boyx_ += 2, boyy_ -= 2, row_ = 4;
                walkinc();
                step_ = t - 24;
                walk(false, "step up");
            } else {
                row_ = 5;
                walkinc();
                step_ = t - 40;
                if (step_ > 7)
                    tile_ = Placement{slot_, boyx_ * 2 - 4 * step_ + 8, boyy_ + 51 - step_};
                walk(false, "lift");
                if (ticks_count_ == 55) return;
            }
        }
    }
    void waitAtLadder() {
        // The marks blink: frame 1 for most of the time, frame 0 between.
        for (int frame : {1, 0}) {
            for (int r = 0; r < 4; ++r)
                questions_[r] = Placement{frame, scene::kGapX, scene::kRungY[r] + 2};
            snapshot("wait for a rung");
        }
        for (auto& q : questions_) q.reset();
    }
    void climb() {
        const int climbTo = scene::kRungY[rung_] - 42;
        while (boyy_ > climbTo + 4) {
            boyy_ -= 2, row_ = 6;
            walkinc();
            tile_ = Placement{slot_, boyx_ * 2 - 54, boyy_ + 39};
            walk(false, "climb");
        }
        tile_.reset();
        pairSet_ = Placement{slot_, scene::kGapX, scene::kRungY[rung_] + 2};
        row_ = 7, step_ = -1;
    }
    void placedMountPoise() {
        do {
            walkinc();
            walk(false, "placed");
        } while (step_ < 15);
        row_ = 8;
        do {
            boyy_ -= 2;
            walkinc();
            walk(false, "mount");
        } while (step_ < 5);
        row_ = 9, step_ = -1;
        do {
            boyy_ -= 1;
            walkinc();
            walk(false, "poise");
        } while (step_ < 15);
        row_ = 10;
    }
    void runAndLeap() {
        ticks_count_ = -1;
        do {
            boyx_ -= 2;
            walkinc();
            walk(false, "run");
        } while (ticks_count_ < 31);
        row_ = 11, step_ = -1;
        boySmall_.reset();
        do {
            boyx_ -= 2;
            walkinc();
            walk(true, "leap");
        } while (step_ < 15);
        row_ = 12, step_ = 0;
    }
    void dive() {
        for (;;) {
            if (step_ < 15) ++step_;
            boyx_ -= 3;
            if (step_ > 3) {
                boyy_ += 8;
                if (step_ > 4) boyx_ += 3;
            }
            walk(true, "dive");
            if (boyy_ / 8 == 50) sprayFrame_ = -1;
            if (boyy_ >= 420) break;
        }
        row_ = 13, step_ = -1;
    }
    void swim() {
        do {
            boyx_ -= 2;
            walkinc();
            walk(true, "surface");
        } while (step_ < 15);
        step_ = -1, row_ = 14, ticks_count_ = -1;
        do {
            if (++step_ > 31) step_ = 16;
            boyx_ -= 3;
            walk(true, "swim");
        } while (ticks_count_ < 40);
        step_ = -1, row_ = 16;
    }
    void climbOut() {
        for (;;) {
            if (step_ == 15) {
                if (row_ == 16) row_ = 17, step_ = -1;
                if (step_ == 15 && row_ == 17) row_ = 18, step_ = -1;
            }
            if (row_ == 16 && step_ < 8) boyx_ -= 1;
            ++step_;
            if (row_ == 18) {
                boyy_ += 1;
                if (step_ < 10) boyx_ -= 1;
            }
            walk(true, "climb out");
            if (step_ == 15 && row_ == 18) break;
        }
        boyLarge_.reset();
        step_ = -1, row_ = 0;
    }
    void walkBack() {
        do {
            ++step_;
            if (step_ < 32) boyy_ += 2, boyx_ -= 1;
            if (step_ > 24) boyx_ += 3;
            walk(false, "walk back");
        } while (step_ != 45);
        row_ = 2, boyy_ = 523, boyx_ = 112, step_ = 0;
        walk(false, "waiting");
    }
    void cheer() {
        for (int count = 0; count < 16; ++count) {
            boySmall_ = Placement{count + 176, boyx_ * 2 + kRowDx[row_] - 4, boyy_ + kRowDy[row_]};
            snapshot("cheer");
        }
    }

    int slot_, rung_;
    int boyx_ = 0, boyy_ = 0, row_ = 0, step_ = 0, ticks_count_ = 0;
    int sprayFrame_ = 15, sprayTick_ = 0;
    std::optional<Placement> boyLarge_, boySmall_, tile_, splash_, pairSet_;
    std::array<std::optional<Placement>, 4> questions_;
    std::vector<Tick> ticks_;
};

}  // namespace

std::vector<Tick> word(int slot, int rung, bool lastWord) {
    return WordReplay(slot, rung).run(lastWord);
}

std::vector<Tick> dolphinSwim() {
    std::vector<Tick> ticks;
    int dx = 0, dy = 0, frame = -1, step = 0;
    for (int total = 0; total < 205; ++total) {
        ++frame;
        if (step < 24)
            dx += step > 15 ? 7 : 2;
        else if (step < 40)
            dx += 6, dy -= 1;
        else if (step < 56)
            dx -= 6, dy -= 1;
        else if (step < 72)
            dx -= 6, dy += 1;
        else if (step < 88)
            dx += 6, dy += 1;
        else
            step = 23, frame = 23;
        Tick t;
        t.phase = "dolphin";
        t.dolphin = Placement{frame, scene::kDolphinX + dx, scene::kDolphinY + dy};
        ticks.push_back(t);
        ++step;
    }
    return ticks;
}

}  // namespace dabbit::trace
