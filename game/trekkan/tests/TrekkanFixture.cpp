/*
 * Drives a game without a window. Loading sets up the scene and puts the state to idle by hand,
 * playing starts a round, and each tick calls the timer handler directly. The block helpers read
 * the current question from the shared word model, so they suit only the slot being asked.
 */
#include "TrekkanFixture.h"

#include <sstream>

namespace lexova::trekkan::testing {

TrekkanTest::TrekkanTest() : words(random), game(stage, frame, words) {}

void TrekkanTest::load() {
    game.loadscene("/p/trk/pics/");
    frame.state = State::kIdle;
    game.startgame(0);
}

void TrekkanTest::runOpening() { tickWhile(State::kOpening, 8); }

void TrekkanTest::play() {
    game.startgame(1);
    game.newgame();
    game.startboy();
    frame.runningValue = 1;
}

void TrekkanTest::tick(int n) {
    for (int i = 0; i < n; ++i) game.Kinemo1_Timer();
}

int TrekkanTest::tickWhile(State s, int limit) {
    int n = 0;
    while (frame.state == s && n < limit) {
        game.Kinemo1_Timer();
        ++n;
    }
    // Equal to limit when the cap was reached, even if the state changed on that last tick.
    return n;
}

void TrekkanTest::clickBlock(short j) {
    game.clickstage(static_cast<short>(game.blocks[j].x + scene::kBlockDrawDx + 43),
                    static_cast<short>(game.blocks[j].y + 21));
}

short TrekkanTest::rightBlock() const {
    for (short j = 0; j < 4; ++j) {
        // A word already made is refused too, unlike in wrongBlock, which looks only at the slot's
        // beginnings.
        if (words.accepts(j, game.wordno)) return j;
    }
    return -1;
}

short TrekkanTest::wrongBlock() const {
    for (short j = 0; j < 4; ++j) {
        if (words.slotbegins[game.wordno].find(words.beginnings[j]) == std::string::npos) return j;
    }
    return -1;
}

std::vector<int> TrekkanTest::fieldsOf(const std::string& call) {
    std::istringstream in(call);
    std::string name;
    in >> name;
    std::vector<int> values;
    // Stops at the first token that is not a number, so "Move 3 40" gives {3, 40}.
    for (int v; in >> v;) values.push_back(v);
    return values;
}

}  // namespace lexova::trekkan::testing
