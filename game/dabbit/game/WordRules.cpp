// The word rules: the letter-pair boxes, the choice of a game's four words and the two tests
// that accept or refuse a tile and a rung.
#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

namespace {
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
// The string fits is a list of digits: "024" takes pair 2 and refuses pair 3. The substring test
// is exact because pair numbers have a single digit.
bool fitsPair(const std::string& fits, short d) { return contains(fits, std::to_string(d)); }
}  // namespace

// The frame is held by reference and the two sound callbacks go through this object's frame_, so
// the frame must outlive the game.
DabbitGame::DabbitGame(KinemoStage& stage, DabbitFrame& frame, RandomSource& random)
    : Kinemo1(stage),
      frame_(frame),
      random_(random),
      sounds_([this](const std::string& name) { frame_.noise(name); },
              [this](const std::string& name) { return frame_.soundMillis(name); }, millisPerTick),
      presses_(millisPerTick) {}

short DabbitGame::nodigs() const {
    short n = 0;
    for (int d = 0; d < pairCount; ++d)
        if (frame_.diffoptValue(d) == 1) ++n;
    return n;
}

// Called after box index has toggled: keeps between two and four pairs ticked.
void DabbitGame::diffopt_Click(int index) {
    const short n = nodigs();
    // With five ticked, the box just clicked goes off again; with one left ticked, it goes back
    // on.
    if (n > 4) frame_.setDiffoptValue(index, 0);
    if (n < 2) frame_.setDiffoptValue(index, 1);
}

void DabbitGame::setvars() {
    for (int d = 0; d < pairCount; ++d) frame_.setDiffoptValue(d, d < 4 ? 1 : 0);
    letterpairoption = 0;
    frame_.setrunning(0);
    table = wordvars();
}

void DabbitGame::dabwords() {
    rungword.fill("");
    for (int d = 0; d < pairCount; ++d) {
        ticked[d] = frame_.diffoptValue(d);
        picked[d] = 0;
    }
    rungdig.fill(-1);
    random_.Randomize();

    short tickedCount = 0;
    for (short t : ticked) tickedCount += t;
    lastpick = static_cast<short>(tickedCount - 1);
    // Two to four ticked pairs give a lastpick of 1 to 3. Outside that range no words are chosen,
    // and rungdig stays at -1.
    if (lastpick < 1 || lastpick > 3) return;

    for (int p = 0; p <= lastpick; ++p) {
        int d;
        // Draws until it hits a ticked pair not yet used. There are as many picks as ticked pairs,
        // so one is left for each pass and the pairs come out in random order.
        do {
            d = random_.below(pairCount);
        } while (!(ticked[d] == 1 && picked[d] == 0));
        picked[d] = 1;
        rungdig[p] = static_cast<short>(d);
    }
    if (lastpick == 1) {
        // Two pairs a and b fill the four rungs as a, b, a, b; with three, the last rung repeats
        // one of them at random.
        rungdig[2] = rungdig[0];
        rungdig[3] = rungdig[1];
    } else if (lastpick == 2) {
        rungdig[3] = rungdig[random_.below(3)];
    }

    // No two rungs share a frame, even when their own pairs differ.
    std::string taken;
    for (int r = 0; r < rungCount; ++r) {
        std::string key;
        do {
            const short d = rungdig[r];
            // lastframe is the highest index, not a count, hence the + 1.
            const int k = random_.below(table.lastframe[d] + 1);
            heads[r] = table.frames[d][k].substr(0, 1);
            tails[r] = table.frames[d][k].substr(1, 1);
            rungfits[r] = table.fits[d][k];
            // The space keeps frames apart: without it "ab" followed by "cd" would also seem to
            // hold "bc".
            key = heads[r] + tails[r] + " ";
        } while (contains(taken, key));
        taken += key;
    }

    short L = 0;
    for (int r = 0; r < rungCount; ++r) {
        L = findlet(heads[r]);
        short x = static_cast<short>(scene::headGlyphX(rungx[r], letinset[L]));
        // One sprite stamps all eight letters: it is moved to each place and pasted there before
        // the next move.
        Kinemo1.MoveSprite(lettersp, x, rungy[r], L);
        Kinemo1.PasteSprite(lettersp, x, rungy[r], L);
        L = findlet(tails[r]);
        x = static_cast<short>(scene::tailGlyphX(rungx[r], letinset[L]));
        Kinemo1.MoveSprite(lettersp, x, rungy[r], L);
        Kinemo1.PasteSprite(lettersp, x, rungy[r], L);
    }
    hidesprite(lettersp, scene::kLettersAway, L);
    madewords = "";
    std::array<std::string, rungCount> offered;
    for (int r = 0; r < rungCount; ++r) offered[r] = heads[r] + table.digs[rungdig[r]] + tails[r];
    frame_.choicelog().offer(offered);
}

// Looks for an open rung that the clicked tile can complete with a word not yet made. If several
// qualify the highest index is returned, and -1 if none does.
short DabbitGame::checkposs() const {
    const short d = tiles[clicktile].frame;
    short accepting = -1;
    for (short r = 0; r < rungCount; ++r) {
        if (!rungword[r].empty()) continue;
        const std::string w = heads[r] + table.digs[d] + tails[r];
        if (fitsPair(rungfits[r], d) && !contains(madewords, w)) accepting = r;
    }
    return accepting;
}

// Tests the selected tile on the clicked rung and, when it fits, records the word; a refusal
// changes nothing. wordsdone is the record's slot before it is raised, so the first word goes to
// slot 0.
bool DabbitGame::checkdone() {
    const short r = clickrung;
    const short d = tiles[seltile].frame;
    const std::string w = heads[r] + table.digs[d] + tails[r];
    if (!(rungword[r].empty() && !contains(madewords, w) && fitsPair(rungfits[r], d))) return false;
    madewords += w;
    rungword[r] = w;
    frame_.setRecordWord(wordsdone, w);
    ++wordsdone;
    return true;
}

}  // namespace lexova::dabbit
