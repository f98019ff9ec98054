#include "dabbit/window/DabbitKeys.h"

#include <algorithm>

#include "common/StageGeometry.h"
#include "dabbit/window/Dabform.h"
#include "frame/StageHighlight.h"

namespace lexova {

using dabbit::State;

namespace {
constexpr int kTileKeys = 7;

// Where a click takes a piece whose hit box starts at (x, y).
QPoint middleOf(short x, short y) {
    return QPoint(x + dabbit::tilewidth / 2, y + dabbit::tileheight / 2);
}

QRect pieceAt(int x, int y) { return QRect(x, y, dabbit::tilewidth, dabbit::tileheight); }

// The place (0 based) a digit key names, or -1.
int digitPlace(int key, int count) {
    const int place = key - Qt::Key_1;
    return place >= 0 && place < count ? place : -1;
}
}  // namespace

DabbitKeys::DabbitKeys(Dabform& window)
    : w_(window),
      highlight_(new StageHighlight(window.stageWidget(), QSize(kStageWidth, kStageHeight))) {}

std::vector<short> DabbitKeys::shownTiles() const {
    const dabbit::DabbitGame& g = w_.game();
    std::vector<short> shown;
    for (short slot = 0; slot < kTileKeys; ++slot) {
        if (g.tiles[slot].x < kStageWidth && g.tiles[slot].y < kStageHeight) shown.push_back(slot);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [&g](short a, short b) { return g.tiles[a].x < g.tiles[b].x; });
    return shown;
}

std::vector<short> DabbitKeys::rungsFromTop() const {
    const dabbit::DabbitGame& g = w_.game();
    std::vector<short> rungs;
    for (short r = 0; r < dabbit::rungCount; ++r) rungs.push_back(r);
    std::stable_sort(rungs.begin(), rungs.end(),
                     [&g](short a, short b) { return g.rungy[a] < g.rungy[b]; });
    return rungs;
}

bool DabbitKeys::press(int key) {
    if (w_.game().seltile < 0) {
        const int place = digitPlace(key, kTileKeys);
        return place >= 0 && chooseTile(place);
    }
    switch (key) {
        case Qt::Key_Up:
            moveCursor(-1);
            return true;
        case Qt::Key_Down:
            moveCursor(+1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseRung(cursor_);
            return true;
        default:
            break;
    }
    const int place = digitPlace(key, dabbit::rungCount);
    if (place < 0) return false;
    chooseRung(place);
    return true;
}

bool DabbitKeys::chooseTile(int place) {
    const std::vector<short> shown = shownTiles();
    if (place >= static_cast<int>(shown.size())) return true;  // no such tile: a click on nothing
    const dabbit::spriterec& tile = w_.game().tiles[shown[static_cast<size_t>(place)]];
    w_.clickStage(middleOf(tile.x, tile.y));
    if (w_.game().seltile >= 0) {
        choosing_ = true;
        cursor_ = 0;
    }
    refresh();
    return true;
}

void DabbitKeys::chooseRung(int place) {
    const short r = rungsFromTop()[static_cast<size_t>(place)];
    cursor_ = place;
    choosing_ = true;
    w_.clickStage(middleOf(w_.game().rungx[r], w_.game().rungy[r]));
    refresh();
}

void DabbitKeys::moveCursor(int by) {
    cursor_ = std::clamp(cursor_ + by, 0, dabbit::rungCount - 1);
    choosing_ = true;
    refresh();
}

void DabbitKeys::refresh() {
    const dabbit::DabbitGame& g = w_.game();
    if (w_.running() != 1 || g.seltile < 0 || g.rungtaken) {
        choosing_ = false;
        cursor_ = 0;
    }
    highlight_->ring(choosing_ ? rings() : std::vector<QRect>{});
}

std::vector<QRect> DabbitKeys::rings() const {
    const dabbit::DabbitGame& g = w_.game();
    const dabbit::spriterec& tile = g.tiles[g.seltile];
    // While paused the rings stay where the game stands still.
    const State now = g.state() == State::paused ? static_cast<State>(w_.savedstate()) : g.state();
    switch (now) {
        case State::totile:
            return {pieceAt(tile.x, tile.y)};
        case State::waitrung: {
            const dabbit::scene::Spot held = dabbit::scene::liftedTile(g.boyx, g.boyy, g.step);
            const short r = rungsFromTop()[static_cast<size_t>(cursor_)];
            const dabbit::scene::Spot gap = dabbit::scene::gapOf(g.rungx[r], g.rungy[r]);
            return {pieceAt(held.x, held.y), pieceAt(gap.x, gap.y)};
        }
        default:
            return {};
    }
}

}  // namespace lexova
