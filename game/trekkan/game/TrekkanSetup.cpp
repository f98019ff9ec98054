// Setting up the Trekkan scene, starting a game, putting up the question and reading the clicks.

#include "trekkan/game/TrekkanGame.h"
#include "trekkan/game/TrekkanTuning.h"

namespace lexova::trekkan {

using namespace scene;

// Creates the sprites once and keeps their handles in members, so that starting another game only
// moves, scales and pastes them again. loadscene has to run first, with words_.beginnings already
// filled, because the block pictures are named after the beginnings. startgame then resets the
// shared positions, counters and clock, newgame stamps the endings beside the slots, and startboy
// and putquest bring on the boys and the question mark. A click goes through hitBox to a block
// index; a right answer sets active and hands control to the tick methods, while a wrong one only
// costs time.
void TrekkanGame::loadscene(const std::string& picsDir) {
    camelx = kCamelEntryX;
    bothrows(row::kWalkLeft);
    blockw = kBlockW;
    blockh = kBlockH;
    // Index 2, for example, gets home x 502 and slot position (162, 248): each slot lies 36 pixels
    // right of and above the one before.
    for (short i = 0; i < kSlots; ++i) {
        homex[i] = static_cast<short>(homeX(i));
        slotx[i] = static_cast<short>(slotX(i));
        sloty[i] = static_cast<short>(slotY(i));
    }
    boyhomex = kBoyHomeX;

    background_ = picsDir + "trke.gif";
    Kinemo1.LoadScrollingBackground(background_, false, kStageWidth, kStageHeight);

    // The picture name is appended directly, so picsDir must already end in a path separator.
    const auto create = [&](const char* picture, int width, int height) {
        return Kinemo1.CreateSprite(picsDir + picture, static_cast<short>(width),
                                    static_cast<short>(height));
    };
    gover = create("gover.gif", kBannerW, kBannerH);
    letters[0] = create("lets1b.gif", kEndingW, kEndingH);
    letters[1] = create("lets2b.gif", kLongEndingW, kEndingH);
    questsprite = create("trkquest.gif", kQuestW, kQuestH);
    ropes[0].sprite = create("rope1.gif", kRope1Size, kRope1Size);
    ropes[1].sprite = create("lropeb.gif", kLowRopeW, kLowRopeH);
    ropes[2].sprite = create("rope2.gif", kRope2Size, kRope2Size);
    ropes[3].sprite = create("rope2.gif", kRope2Size, kRope2Size);
    climbers[0].sprite = create("climb2cop.gif", kClimberW, kClimberH);
    climbers[1].sprite = create("climb2cop.gif", kClimberW, kClimberH);
    wheel = create("wheel2.gif", kWheelW, kWheelH);
    trees = create("trees.gif", kTreesW, kTreesH);
    camel = create("camg.gif", kCamelW, kCamelH);
    for (short i = 0; i < kBeginnings; ++i) {
        // The joined name is a temporary, but it lives until create has returned, so the pointer
        // from c_str stays valid long enough.
        blocks[i].sprite = create((words_.beginnings[i] + ".gif").c_str(), kBlockW, kBlockH);
    }
    boya = create("allboy1.gif", kBoyW, kBoyH);
    // Created last: the end-to-end test expects this handle to be 19, equal to the sprite total,
    // so another picture or a new order here changes that test too.
    boyb = create("allboy1.gif", kBoyW, kBoyH);

    boyscale = tuning::kFullSize;
    blocks[0].scale = kCamelBlockScale;
    boyx = kBoyHomeX;
    boyy = kBoyY;
    phasefirst = 0;
    boyphase = 0;
    phaselast = tuning::kLastPhase;
    boystep = tuning::kFrontStep;

    Kinemo1.setFps(tuning::kIdleFps);
    clock = 0;
}

void TrekkanGame::startgame(short again) {
    Kinemo1.LoadScrollingBackground(background_, true, kStageWidth, kStageHeight);
    boyx = boyhomex;
    boyy = kBoyY;

    Kinemo1.ScaleSprite(trees, kTreesScale);
    Kinemo1.MoveSprite(trees, kTreesX, kTreesY, 0);
    Kinemo1.PasteSprite(trees, kTreesX, kTreesY, 0);
    hidesprite(trees, kTreesParked, 0);

    // A game stopped while its banner ran leaves the banner where it was: put it off the
    // stage, where a finished banner ends.
    goverx = kBannerParked.x;
    govery = kBannerParked.y;
    hidesprite(gover, kBannerParked, 0);
    // The last game's question mark would stand beside the new question during the walk-in.
    hidesprite(questsprite, kQuestParked, 0);

    for (short i = 0; i < kBeginnings; ++i) {
        Block& block = blocks[i];
        block.y = kCamelBlockY;
        block.scale = kCamelBlockScale;
        Kinemo1.ScaleSprite(block.sprite, kCamelBlockScale);
        if (again == 0) {
            block.x = kBlockOnCamelDx;  // the opening's camels carry the blocks in
        } else {
            block.x = static_cast<short>(blockOnCamelX(i));
            Kinemo1.MoveSprite(block.sprite, static_cast<short>(block.x + kBlockDrawDx), block.y,
                               0);
            const short camelleft = static_cast<short>(camelX(i));
            Kinemo1.MoveSprite(camel, camelleft, kCamelY, camelframes[i]);
            Kinemo1.PasteSprite(camel, camelleft, kCamelY, camelframes[i]);
        }
    }

    wheelx = kWheelX;
    wheely = kWheelY;
    wheelframe = 0;
    climbers[0].x = kRopeUnwoundX;
    climbers[0].y = kRopeUnwoundY;
    ropes[0].x = kRope1X;
    ropes[0].y = kRope1Y;
    ropes[2].x = kRope2X;
    ropes[2].y = kRope2Y;
    ropes[1].x = kLowRopeX;
    ropes[1].y = kLowRopeY;
    rope1homex = ropes[1].x;
    rope1homey = ropes[1].y;
    ropes[3].x = ropes[2].x;
    ropes[3].y = ropes[2].y;
    climbers[0].frame = kClimberRestFrame;
    climbers[1].frame = kClimberRestFrame;
    for (const Piece& rope : ropes) Kinemo1.MoveSprite(rope.sprite, rope.x, rope.y, 0);
    Kinemo1.MoveSprite(wheel, wheelx, wheely, 0);

    active = -1;
    targetx = -1;
    targety = -1;
    bothrows(row::kWalkLeft);
    camelno = 0;
    camelframe = 0;
    camelx = kCamelEntryX;
    wordno = 0;
    losing = false;
    timelimit = tuning::timeLimitAt(frame_.skill());
    climbersleft = 1;
    fallsteps = 0;
    // Every game gets its full time: idle time before Play must not count against it.
    clock = 0;

    climbdo();

    walkdir = -1;
    Kinemo1.setFps(tuning::kPlayFps);
    frame_.choicelog().begin();

    if (again != 0) {
        // A game stopped at the back of the scene leaves the boys small and on half steps.
        boyscale = tuning::kFullSize;
        boystep = tuning::kFrontStep;
        enter(State::kWalkIn);
        Kinemo1.ScaleSprite(boya, tuning::kFullSize);
        Kinemo1.ScaleSprite(boyb, tuning::kFullSize);
    } else {
        enter(State::kOpening);
    }

    Kinemo1.UpdateStage();
    frame_.setrunning(0);
}

void TrekkanGame::newgame() {
    words_.chooseword();
    std::array<std::string, kSlots> offered;
    for (short i = 0; i < kSlots; ++i)
        offered[i] = words_.beginnings[words_.drawseq[i] - '0'] + words_.slotend[i];
    frame_.choicelog().offer(offered);
    for (short i = 0; i < kSlots; ++i) {
        const short f = words_.findlet(words_.slotend[i]);
        const short sprite = letters[words_.sheet];
        const short x = static_cast<short>(endingX(i));
        const short y = static_cast<short>(endingY(i));
        Kinemo1.MoveSprite(sprite, x, y, f);
        Kinemo1.PasteSprite(sprite, x, y, f);
        hidesprite(sprite, kLettersParked, f);
    }
    Kinemo1.UpdateStage();
}

// Puts the boys at x 738, 120 pixels right of the home position startgame gave them, so that they
// have a way to walk in.
void TrekkanGame::startboy() {
    boyx = kBoyEntryX;
    boyphase = tuning::kWalkInPhase;
    enter(State::kWalkIn);
}

void TrekkanGame::putquest() {
    Kinemo1.MoveSprite(questsprite, static_cast<short>(questX(wordno)),
                       static_cast<short>(questY(wordno)), questframe);
    Kinemo1.UpdateStage();
}

// Block j as drawn on its camel.
TrekkanGame::HitBox TrekkanGame::hitBox(short j) const {
    // Multiplying before dividing keeps the scale in whole numbers: 72 * 120 / 100 gives 86 and 36
    // * 120 / 100 gives 43, whereas 120 / 100 alone would be 1.
    return {blocks[j].x + kBlockDrawDx, blocks[j].y, blockw * kCamelBlockScale / tuning::kFullSize,
            blockh * kCamelBlockScale / tuning::kFullSize};
}

// Maps a letter in either case or a digit to a block index: 'c' and '2' both give 1, and an
// unmatched key gives -1.
short TrekkanGame::blockOfKey(int key) {
    static constexpr char kLetters[] = {'T', 'C', 'S', 'W'};
    const int upper = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    for (short j = 0; j < 4; ++j)
        if (upper == kLetters[j] || key == '1' + j) return j;
    return -1;
}

StagePoint TrekkanGame::blockCentre(short j) const {
    const HitBox box = hitBox(j);
    return {box.left + box.width / 2, box.top + box.height / 2};
}

void TrekkanGame::clickstage(short x, short y) {
    if (active != -1 || losing || frame_.running() != 1 || wordno >= kSlots) return;
    // A paused game takes no answer: a right one would move on under the pressed Pause button,
    // a wrong one would cost time that stands still.
    if (frame_.gamestate() == State::kPaused) return;
    // Both climbers have fallen: the game is lost while its banner runs (paused or not), and an
    // answer now would play on with no climber left to fall.
    if (climbersleft < 0) return;

    clicked = -1;
    for (short i = 0; i < kBeginnings; ++i) {
        const HitBox box = hitBox(i);
        if (box.left < x && x < box.left + box.width && box.top < y && y < box.top + box.height)
            clicked = i;
    }
    if (clicked == -1) return;
    // The second tap of a double tap on the block is the same answer.
    if (!presses_.newChoice(clicked, frame_.doubleClickMillis())) return;

    const bool right = words_.checkdone(clicked, wordno);
    frame_.choicelog().choose(wordno, words_.beginnings[clicked], right);
    if (!right) {
        donewrong();
        return;
    }

    active = clicked;
    enter(State::kWalkToBlock);
}

void TrekkanGame::donewrong() {
    sounds_.speak("trkwrong");
    clock += tuning::kPenaltyPerSkill * (frame_.skill() + 1);
}

void TrekkanGame::hidesprite(short sprite, StagePoint parked, short frame) {
    Kinemo1.MoveSprite(sprite, static_cast<short>(parked.x), static_cast<short>(parked.y), frame);
}

}  // namespace lexova::trekkan
