#include "trekkan/words/TrekkanDescription.h"

#include "common/RandomSource.h"
#include "trekkan/words/TrekkanWords.h"

namespace lexova::trekkan {

namespace {
// A word is its beginning followed by an ending.
GameDescription describeTrekkan() {
    RandomSource unused;  // the model draws questions from it; the word list needs none
    const TrekkanWords model(unused);
    GameDescription d;
    d.kind = GameKind::Trekkan;
    d.title = "Trekkan";
    d.soundsName = "beginnings";
    d.sounds = {model.beginnings.begin(), model.beginnings.end()};
    d.soundAt = 0;
    d.words = model.wordlist;
    d.wordtext = model.wordtext;
    d.config = GameConfig::trekkan();
    return d;
}
}  // namespace

const GameDescription& description() {
    static const GameDescription trekkan = describeTrekkan();
    return trekkan;
}

}  // namespace lexova::trekkan
