#include "dabbit/words/DabbitDescription.h"

#include "dabbit/words/WordTable.h"

namespace lexova::dabbit {

namespace {
// A word is a consonant, the letter pair and a consonant.
GameDescription describeDabbit() {
    const WordTable table = wordvars();
    const WordList list = testwords(table);
    GameDescription d;
    d.kind = GameKind::Dabbit;
    d.title = "Dabbit";
    d.soundsName = "letter pairs";
    d.sounds = {table.digs.begin(), table.digs.end()};
    d.soundAt = 1;
    d.words = list.wordlist;
    d.wordtext = list.wordtext;
    d.config = GameConfig::dabbit();
    return d;
}
}  // namespace

const GameDescription& description() {
    static const GameDescription dabbit = describeDabbit();
    return dabbit;
}

}  // namespace lexova::dabbit
