// Setting up the Trekkan scene, putting up the question and reading the clicks.

#include "game/TrekkanGame.h"
#include "game/TrekkanStates.h"

namespace lexova::trekkan {

namespace {
constexpr short kStageWidth = 800;
constexpr short kStageHeight = 600;
constexpr short kCamelBlockScale = 120;  // a block stands on its camel at 120 percent
constexpr short kPenaltyPerSkill = 500;
}  // namespace

TrekkanGame::TrekkanGame(KinemoStage& kinemo, TrekkanFrame& frame, TrekkanWords& words)
    : Kinemo1(kinemo), frame_(frame), words_(words) {}

void TrekkanGame::loadscene(const std::string& picsDir) {
    camelx = 800;
    bothrows(1);
    blockw = 72;
    blockh = 36;
    for (short i = 0; i < 4; ++i) {
        homex[i] = static_cast<short>(230 + 136 * i);
        slotx[i] = static_cast<short>(90 + 36 * i);
        sloty[i] = static_cast<short>(320 - 36 * i);
    }
    boyhomex = 618;

    background_ = picsDir + "trke.gif";
    Kinemo1.LoadScrollingBackground(background_, false, kStageWidth, kStageHeight);

    const auto create = [&](const char* picture, short width, short height) {
        return Kinemo1.CreateSprite(picsDir + picture, width, height);
    };
    gover = create("gover.gif", 303, 47);
    letters[0] = create("lets1b.gif", 50, 35);
    letters[1] = create("lets2b.gif", 70, 35);
    questsprite = create("trkquest.gif", 39, 27);
    ropes[0].sprite = create("rope1.gif", 172, 172);
    ropes[1].sprite = create("lropeb.gif", 231, 216);
    ropes[2].sprite = create("rope2.gif", 176, 176);
    ropes[3].sprite = create("rope2.gif", 176, 176);
    climbers[0].sprite = create("climb2cop.gif", 72, 80);
    climbers[1].sprite = create("climb2cop.gif", 72, 80);
    wheel = create("wheel2.gif", 35, 70);
    trees = create("trees.gif", 472, 218);
    camel = create("camg.gif", 175, 140);
    for (short i = 0; i < 4; ++i) {
        blocks[i].sprite = create((words_.beginnings[i] + ".gif").c_str(), 72, 36);
    }
    boya = create("allboy1.gif", 84, 150);
    boyb = create("allboy1.gif", 84, 150);

    boyscale = 100;
    blocks[0].scale = kCamelBlockScale;
    boyx = 618;
    boyy = 422;
    phasefirst = 0;
    boyphase = 0;
    phaselast = 15;
    boystep = 4;
    camely = 410;

    Kinemo1.setFps(1);
    clock = 0;
}

void TrekkanGame::startgame(short again) {
    Kinemo1.LoadScrollingBackground(background_, true, kStageWidth, kStageHeight);
    boyx = boyhomex;
    boyy = 422;

    Kinemo1.ScaleSprite(trees, 90);
    Kinemo1.MoveSprite(trees, 254, 310, 0);
    Kinemo1.PasteSprite(trees, 254, 310, 0);
    Kinemo1.MoveSprite(trees, 800, 238, 0);

    // A game stopped while its banner ran leaves the banner where it was: put it off the
    // stage, where a finished banner ends.
    goverx = kStageWidth;
    govery = 0;
    Kinemo1.MoveSprite(gover, goverx, govery, 0);

    for (short i = 0; i < 4; ++i) {
        Block& block = blocks[i];
        block.y = static_cast<short>(camely - 20);
        block.scale = kCamelBlockScale;
        Kinemo1.ScaleSprite(block.sprite, kCamelBlockScale);
        if (again == 0) {
            block.x = 28;  // the opening's camels carry the blocks in
        } else {
            block.x = static_cast<short>(homex[i] + 16);
            Kinemo1.MoveSprite(block.sprite, static_cast<short>(homex[i] + 32), block.y, 0);
            const short camelleft = static_cast<short>(homex[i] - 12);
            const short cameltop = static_cast<short>(camely + 15);
            Kinemo1.MoveSprite(camel, camelleft, cameltop, camelframes[i]);
            Kinemo1.PasteSprite(camel, camelleft, cameltop, camelframes[i]);
        }
    }

    wheelx = 382;
    wheely = 34;
    wheelframe = 0;
    climbers[0].x = 250;
    climbers[0].y = 250;
    ropes[0].x = 228;
    ropes[0].y = 38;
    ropes[2].x = 398;
    ropes[2].y = 34;
    ropes[1].x = static_cast<short>(ropes[0].x - 229);
    ropes[1].y = static_cast<short>(ropes[0].y + 158);
    rope1homex = ropes[1].x;
    rope1homey = ropes[1].y;
    ropes[3].x = ropes[2].x;
    ropes[3].y = ropes[2].y;
    climbers[0].frame = 3;
    climbers[1].frame = 3;
    for (const Piece& rope : ropes) Kinemo1.MoveSprite(rope.sprite, rope.x, rope.y, 0);
    Kinemo1.MoveSprite(wheel, wheelx, wheely, 0);

    active = -1;
    targetx = -1;
    targety = -1;
    bothrows(1);
    camelno = 0;
    camelframe = 0;
    camelx = 800;
    wordno = 0;
    losing = 0;
    timelimit = static_cast<short>(4000 - 600 * frame_.skill());
    climbersleft = 1;
    fallsteps = 0;
    // Every game gets its full time: idle time before Play must not count against it.
    clock = 0;

    climbdo();

    walkdir = -1;
    Kinemo1.setFps(25);
    frame_.seterrcount(0);

    if (again != 0) {
        // A game stopped at the back of the scene leaves the boys small and on half steps.
        boyscale = 100;
        boystep = 4;
        frame_.setgamestate(state::kWalkIn);
        Kinemo1.ScaleSprite(boya, 100);
        Kinemo1.ScaleSprite(boyb, 100);
    } else {
        frame_.setgamestate(state::kOpening);
    }

    Kinemo1.UpdateStage();
    frame_.setrunning(0);
}

void TrekkanGame::newgame() {
    words_.chooseword();
    for (short i = 0; i < 4; ++i) {
        const short f = words_.findlet(words_.slotend[i]);
        const short sprite = letters[words_.sheet];
        const short x = static_cast<short>(slotx[i] + 122);
        const short y = static_cast<short>(sloty[i] + 3);
        Kinemo1.MoveSprite(sprite, x, y, f);
        Kinemo1.PasteSprite(sprite, x, y, f);
        Kinemo1.MoveSprite(sprite, 800, 600, f);
    }
    Kinemo1.UpdateStage();
}

void TrekkanGame::startboy() {
    boyx = static_cast<short>(boyhomex + 120);
    boyphase = 17;
    frame_.setgamestate(state::kWalkIn);
}

void TrekkanGame::putquest() {
    Kinemo1.MoveSprite(questsprite, static_cast<short>(slotx[wordno] + 72),
                       static_cast<short>(sloty[wordno] + 4), questframe);
    Kinemo1.UpdateStage();
}

void TrekkanGame::clickstage(short x, short y) {
    if (active != -1 || losing != 0 || frame_.running() != 1 || wordno >= 4) return;
    // Both climbers have fallen: the game is lost while its banner runs (paused or not), and an
    // answer now would play on with no climber left to fall.
    if (climbersleft < 0) return;

    // The block as drawn at 120 percent on its camel, 16 pixels right of its x.
    const int hitw = blockw * kCamelBlockScale / 100;
    const int hith = blockh * kCamelBlockScale / 100;
    clicked = -1;
    for (short i = 0; i < 4; ++i) {
        const int left = blocks[i].x + 16;
        const int top = blocks[i].y;
        if (left < x && x < left + hitw && top < y && y < top + hith) clicked = i;
    }
    if (clicked == -1) return;

    if (!words_.checkdone(clicked, wordno)) {
        donewrong();
        return;
    }

    frame_.setgamestate(state::kWalkToBlock);
    questframe = 1;
    putquest();
    Kinemo1.setFps(25);
    active = clicked;
    boyphase = phaselast;
    targetx = static_cast<short>(homex[clicked] - 20);
    if (wordno > 0) walkdir = +1;  // for the first word the boys stand right of every block
}

void TrekkanGame::donewrong() {
    frame_.noise("trkwrong");
    clock += kPenaltyPerSkill * (frame_.skill() + 1);
}

}  // namespace lexova::trekkan
