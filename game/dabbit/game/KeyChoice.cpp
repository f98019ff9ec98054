/*
 * Turns key presses into clicks on the middle of a tile or rung, and works out which pieces to
 * ring. seltile decides what a key means: below 0 a digit picks a tile, otherwise keys pick a
 * rung. The game is held const and changes only through the click callback, while cursor_ and
 * choosing_ are the only state kept here. refresh has to follow the game's ticks, because rings
 * relies on it to end a choice that is over.
 */
#include "dabbit/game/KeyChoice.h"

#include <algorithm>

#include "common/StageGeometry.h"

namespace lexova::dabbit {

namespace {
constexpr int kTileKeys = 7;

// The place (0 based) a digit names among `count`, or -1.
int digitPlace(KeyChoice::Key key, int digit, int count) {
    // With a count of 4, digit 4 gives place 3, while 0 and 5 give -1.
    const int place = digit - 1;
    return key == KeyChoice::Key::Digit && place >= 0 && place < count ? place : -1;
}
}  // namespace

// The game's hit tests are strict on all four sides, so a click on a piece's corner would miss
// where its middle hits.
StagePoint tileMiddle(const DabbitGame& game, int slot) {
    const spriterec& tile = game.tiles[static_cast<size_t>(slot)];
    return {tile.x + tilewidth / 2, tile.y + tileheight / 2};
}

StagePoint rungMiddle(const DabbitGame& game, int rung) {
    const auto r = static_cast<size_t>(rung);
    return {game.rungx[r] + tilewidth / 2, game.rungy[r] + tileheight / 2};
}

KeyChoice::Box KeyChoice::pieceAt(int x, int y) { return {x, y, tilewidth, tileheight}; }

std::vector<short> KeyChoice::shownTiles() const {
    std::vector<short> shown;
    // newgame gives unused slots the parking place as their x and y, which is how they are told
    // apart here.
    for (short slot = 0; slot < kTileKeys; ++slot) {
        if (game_.tiles[slot].x < kStageWidth && game_.tiles[slot].y < kStageHeight)
            shown.push_back(slot);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [this](short a, short b) { return game_.tiles[a].x < game_.tiles[b].x; });
    return shown;
}

std::vector<short> KeyChoice::rungsFromTop() const {
    std::vector<short> rungs;
    for (short r = 0; r < rungCount; ++r) rungs.push_back(r);
    // Stage y grows downwards, so the smallest comes first. If rungs 0 to 3 lay at y 300, 220, 140
    // and 60, the result would be 3, 2, 1, 0.
    std::stable_sort(rungs.begin(), rungs.end(),
                     [this](short a, short b) { return game_.rungy[a] < game_.rungy[b]; });
    return rungs;
}

// True means the key was used, not that the game accepted the choice. Before a tile is chosen,
// arrows and Enter give false.
bool KeyChoice::press(Key key, int digit, const Click& click) {
    if (game_.seltile < 0) {
        const int place = digitPlace(key, digit, kTileKeys);
        return place >= 0 && chooseTile(place, click);
    }
    switch (key) {
        case Key::Up:
        case Key::Down:
            // The ring stops at the ends and does not wrap: Up at 0 stays 0, Down at 3 stays 3.
            cursor_ = std::clamp(cursor_ + (key == Key::Up ? -1 : 1), 0, rungCount - 1);
            choosing_ = true;
            return true;
        case Key::Enter:
            chooseRung(cursor_, click);
            return true;
        default:
            break;
    }
    const int place = digitPlace(key, digit, rungCount);
    if (place < 0) return false;
    chooseRung(place, click);
    return true;
}

bool KeyChoice::chooseTile(int place, const Click& click) {
    const std::vector<short> shown = shownTiles();
    if (place >= static_cast<int>(shown.size())) return true;  // no such tile: a click on nothing
    const auto [x, y] = tileMiddle(game_, shown[static_cast<size_t>(place)]);
    click(x, y);
    // The click must have reached the game before it returns, since seltile tells here whether the
    // tile was accepted. A refused tile starts no rings.
    if (game_.seltile >= 0) {
        choosing_ = true;
        cursor_ = 0;
    }
    return true;
}

void KeyChoice::chooseRung(int place, const Click& click) {
    const short r = rungsFromTop()[static_cast<size_t>(place)];
    // Set before the click, so the ring stays on this rung even when the game refuses it.
    cursor_ = place;
    choosing_ = true;
    const auto [x, y] = rungMiddle(game_, r);
    click(x, y);
}

void KeyChoice::refresh(bool running) {
    if (!running || game_.seltile < 0 || game_.rungtaken) {
        choosing_ = false;
        cursor_ = 0;
    }
}

std::vector<KeyChoice::Box> KeyChoice::rings(State pausedFrom) const {
    if (!choosing_) return {};
    // choosing_ must imply a seltile of 0 or more, or this index is out of range.
    const spriterec& tile = game_.tiles[game_.seltile];
    // While paused the rings stay where the game stands still.
    const State now = game_.state() == State::kPaused ? pausedFrom : game_.state();
    switch (now) {
        case State::kToTile:
            return {pieceAt(tile.x, tile.y)};
        case State::kWaitRung: {
            const StagePoint held = scene::liftedTile(game_.boyx, game_.boyy, game_.step);
            const short r = rungsFromTop()[static_cast<size_t>(cursor_)];
            const StagePoint gap = scene::gapOf(game_.rungx[r], game_.rungy[r]);
            return {pieceAt(held.x, held.y), pieceAt(gap.x, gap.y)};
        }
        // Other states, such as kCarry, show no rings but leave choosing_ set, so they return at
        // kWaitRung.
        default:
            return {};
    }
}

}  // namespace lexova::dabbit
