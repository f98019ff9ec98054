// The opening: one camel after another walks in from the right with its block and is pasted at
// its place, and the panels come up.

#include "trekkan/game/TrekkanGame.h"

namespace lexova::trekkan {

using namespace scene;

void TrekkanGame::tickOpening() {
    // Each camel shows up at its place with its block, and is pasted at the next tick.
    const short t = static_cast<short>(camelX(camelno));
    if (camelx <= t) {
        nextcamel();
    } else {
        camelinc();
        camelx = t;
        camelwalk(false);
    }
}

void TrekkanGame::camelinc() {
    --camelframe;
    if (camelframe < 0) camelframe = kLastCamelFrame;
}

void TrekkanGame::camelwalk(bool paste) {
    Block& block = blocks[camelno];
    block.x = static_cast<short>(camelx + kBlockOnCamelDx);
    Kinemo1.MoveSprite(camel, camelx, kCamelY, camelframe);
    Kinemo1.MoveSprite(block.sprite, static_cast<short>(block.x + kBlockDrawDx), block.y, 0);
    if (paste) {
        Kinemo1.PasteSprite(camel, camelx, kCamelY, camelframe);
        camelframes[camelno] = camelframe;
    }
    Kinemo1.UpdateStage();
}

void TrekkanGame::nextcamel() {
    camelwalk(true);
    ++camelno;
    if (camelno >= kBeginnings) {  // one camel per block
        frame_.showpanels();
        enter(State::kIdle);
    } else {
        camelx = kCamelEntryX;
    }
}

}  // namespace lexova::trekkan
