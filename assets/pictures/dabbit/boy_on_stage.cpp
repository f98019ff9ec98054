/*
 * Measures the opaque pixels of the boy's frames and throws if a drawing would be cut off. Every
 * frame of both sheets is first checked for head room in its cell; then the traced placements for
 * four rungs, with and without the last word, are checked against the stage edges. One Checker per
 * sheet keeps the measured boxes, so a frame placed many times is scanned once. The first breach
 * ends the whole check.
 */
#include "boy_on_stage.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "dabbit/scene/PoolScene.h"
#include "word_trace.h"

namespace dabbit {

namespace {

// The drawn part of a frame in its cell: pixels covered enough to stay opaque when quantised.
struct Ink {
    // Inclusive pixel positions relative to the cell: a single dot at (3, 5) gives 3, 5, 3, 5.
    int left, top, right, bottom;
};

constexpr int kOpaqueAlpha = 128;

// Returns nullopt for a frame without an opaque pixel, which both checks then let pass.
std::optional<Ink> inkOf(const picgen::Sheet& sheet, int frame) {
    const picgen::SheetLayout& cell = sheet.layout();
    const int fx = cell.frameX(frame), fy = cell.frameY(frame);
    std::optional<Ink> ink;
    for (int y = 0; y < cell.frameHeight; ++y)
        for (int x = 0; x < cell.frameWidth; ++x) {
            picgen::Rgb colour;
            int alpha = 0;
            sheet.canvas().pixel(fx + x, fy + y, colour, alpha);
            if (alpha < kOpaqueAlpha) continue;
            // The first opaque pixel seeds the box, so no out-of-range start values are needed.
            if (!ink) ink = Ink{x, y, x, y};
            ink->left = std::min(ink->left, x);
            ink->right = std::max(ink->right, x);
            ink->top = std::min(ink->top, y);
            ink->bottom = std::max(ink->bottom, y);
        }
    return ink;
}

class Checker {
  public:
    Checker(const char* name, const picgen::Sheet& sheet) : name_(name), sheet_(sheet) {
        // Flushed before inkOf reads pixels; drawing on the sheet later would leave cached boxes
        // out of date.
        sheet_.canvas().flush();
    }

    void cellTop(int frame) {
        const auto ink = cached(frame);
        if (ink && ink->top == 0) fail(frame, "touches the top of its cell: no head room");
    }

    void onStage(const trace::Placement& at, int rung) {
        const auto ink = cached(at.frame);
        if (!ink) return;
        const std::string where = "at rung " + std::to_string(rung) + ", drawn at (" +
                                  std::to_string(at.x) + ", " + std::to_string(at.y) + "), ";
        // Cell position plus ink offset gives the stage position: a cell at y = -5 passes with ink
        // from row 5, but fails with ink from row 4.
        if (at.y + ink->top < 0) fail(at.frame, where + "is cut by the top of the stage");
        if (at.x + ink->left < 0) fail(at.frame, where + "is cut by the left of the stage");
        // The right edge is inclusive, so a sum equal to the stage width is already one column
        // outside.
        if (at.x + ink->right >= lexova::kStageWidth)
            fail(at.frame, where + "is cut by the right of the stage");
        if (at.y + ink->bottom >= lexova::kStageHeight)
            fail(at.frame, where + "is cut by the bottom of the stage");
    }

  private:
    const std::optional<Ink>& cached(int frame) {
        auto found = inks_.find(frame);
        // Blank frames are stored too, as nullopt, so they are not scanned again.
        if (found == inks_.end()) found = inks_.emplace(frame, inkOf(sheet_, frame)).first;
        return found->second;
    }
    [[noreturn]] void fail(int frame, const std::string& what) const {
        throw std::logic_error(std::string(name_) + " frame " + std::to_string(frame) + " " + what);
    }

    const char* name_;
    const picgen::Sheet& sheet_;
    std::map<int, std::optional<Ink>> inks_;
};

}  // namespace

void checkBoyWholeOnStage(const picgen::Sheet& small, const picgen::Sheet& large) {
    Checker boy1("boy1.gif", small), boy2("boy2.gif", large);
    for (int frame = 0; frame < small.layout().frameCount(); ++frame) boy1.cellTop(frame);
    for (int frame = 0; frame < large.layout().frameCount(); ++frame) boy2.cellTop(frame);
    for (int rung = 0; rung < 4; ++rung) {
        for (const bool lastWord : {false, true}) {
            for (const trace::Tick& tick : trace::word(0, rung, lastWord)) {
                if (tick.boySmall) boy1.onStage(*tick.boySmall, rung);
                if (tick.boyLarge) boy2.onStage(*tick.boyLarge, rung);
            }
        }
    }
}

}  // namespace dabbit
