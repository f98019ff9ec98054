/*
 * Runs the hosted game without a window: ticks go straight to the game, and clicks are aimed from
 * the blocks' current positions and the word model's answers.
 */
#include "LoadedTrekkan.h"

#include <sstream>

namespace lexova::trekkan::testing {

LoadedTrekkan::LoadedTrekkan()
    : shell(GameConfig::trekkan().play, *this, gamerec),
      host(stage, shell, gamerec, *this, random),
      words(host.words()),
      game(host.game()) {}

void LoadedTrekkan::load() { host.load("/p"); }

// Two ticks for each of the four camels.
void LoadedTrekkan::runOpening() { tickWhile(State::kOpening, 8); }

void LoadedTrekkan::play() { shell.press(PlayControl::Play); }

void LoadedTrekkan::tick(int n) {
    for (int i = 0; i < n; ++i) game.Kinemo1_Timer();
}

int LoadedTrekkan::tickWhile(State s, int limit) {
    int n = 0;
    while (shell.gamestate == s && n < limit) {
        game.Kinemo1_Timer();
        ++n;
    }
    return n;
}

void LoadedTrekkan::clickBlock(short j) {
    // Half of a 72 by 36 block at 120 % is about 43 by 21; block 0 at x 246 is pressed at 246 + 16
    // + 43 = 305.
    game.clickstage(static_cast<short>(game.blocks[j].x + scene::kBlockDrawDx + 43),
                    static_cast<short>(game.blocks[j].y + 21));
}

short LoadedTrekkan::rightBlock() const {
    for (short j = 0; j < 4; ++j) {
        if (words.accepts(j, game.wordno)) return j;
    }
    return -1;
}

short LoadedTrekkan::wrongBlock() const {
    for (short j = 0; j < 4; ++j) {
        // slotbegins runs the slot's beginnings together, as in "chthwh", so one not found there
        // is refused whatever words were made.
        if (words.slotbegins[game.wordno].find(words.beginnings[j]) == std::string::npos) return j;
    }
    return -1;
}

short LoadedTrekkan::otherWrongBlock() const {
    const short first = wrongBlock();
    // Searching down from 3 and stopping above the first leaves only a different block to find.
    for (short j = 3; j > first; --j) {
        if (words.slotbegins[game.wordno].find(words.beginnings[j]) == std::string::npos) return j;
    }
    return first;
}

std::vector<int> LoadedTrekkan::fieldsOf(const std::string& call) {
    std::istringstream in(call);
    std::string name;
    in >> name;
    std::vector<int> values;
    // Stops at the first field that is no number, so a call with a path after its name gives an
    // empty list.
    for (int v; in >> v;) values.push_back(v);
    return values;
}

}  // namespace lexova::trekkan::testing
