// The Trekkan state machine: one tick of the stage timer per call of Kinemo1_Timer.

#include "game/TrekkanGame.h"
#include "game/TrekkanStates.h"

namespace lexova::trekkan {

namespace {
constexpr std::int64_t kClockCap = 20000;
constexpr short kBackOfScene = 70;  // left of this x the boys walk small, at the back
constexpr short kStageRight = 800;
constexpr short kDanceTicks = 460;
}  // namespace

void TrekkanGame::Kinemo1_Timer() {
    // Counts ticks in each state, walking and idle included, and stops at 20000; a timelimit of
    // 20000 or more is therefore never passed. waitforkey does not reset it, but losedo does after
    // a fall.
    if (clock < kClockCap) ++clock;

    switch (frame_.gamestate()) {
        case state::kOpening: {
            // Each camel shows up at its place with its block, and is pasted at the next tick.
            const short t = static_cast<short>(homex[camelno] - 12);
            // Two ticks for each camel: the first jumps to t and draws, the second finds camelx at
            // t and lets nextcamel paste it and move on.
            if (camelx <= t) {
                nextcamel();
            } else {
                camelinc();
                camelx = t;
                camelwalk(0);
            }
            break;
        }

        case state::kWalkIn:
            footsteps = 1;
            boyx = static_cast<short>(boyx - boystep);
            if (boyx > boyhomex) {
                walkinc();
                walk(0);
            } else {
                waitforkey();
            }
            break;

        case state::kWaiting:
            // The question's frame flips between 1 and 0 every 15 ticks.
            if (++blinkcount == 15) {
                blinkcount = 0;
                questframe = static_cast<short>(1 - questframe);
            }
            putquest();
            footsteps = 0;
            // losing keeps the sound to one per fall and keeps losedo running tick after tick
            // until the climber has left the stage.
            if (clock > timelimit && losing == 0) {
                losing = 1;
                frame_.noise("help");
            }
            if (losing == 1) losedo();
            break;

        case state::kWalkToBlock:
            footsteps = 1;
            // Steps on until targetx is reached or passed in the direction of walkdir, so the
            // distance need not be a multiple of boystep.
            if ((boyx > targetx && walkdir == -1) || (boyx < targetx && walkdir == +1)) {
                boyx = static_cast<short>(boyx + walkdir * boystep);
                walkinc();
                walk(0);
            } else {
                targety = static_cast<short>(boyy + 19);
                frame_.setgamestate(state::kLift);
                boyphase = 0;
                bothrows(7);
                liftdir = +1;
                frame_.noise("lift");
            }
            break;

        case state::kLift:
            footsteps = 0;
            // The arms go up through phases 1 to 15, then turn. Only on the way down does the
            // block move, 4 pixels a tick, until it reaches targety; the phase is held at 0 if it
            // runs out first.
            if (liftdir == +1 && boyphase >= 15) liftdir = -1;
            if (activeblock().y >= targety) {
                frame_.setgamestate(state::kCarry);
                bothrows(1);
                // Starting at the last phase makes the next walkinc wrap to the first one, with a
                // footstep sound at once.
                boyphase = phaselast;
                footsteps = 1;
            } else {
                boyphase = static_cast<short>(boyphase + liftdir);
                if (boyphase < 0) boyphase = 0;
                if (liftdir == -1) {
                    activeblock().y = static_cast<short>(activeblock().y + 4);
                    Kinemo1.MoveSprite(activeblock().sprite, static_cast<short>(boyx + 48),
                                       activeblock().y, 0);
                }
                walk(0);
            }
            break;

        case state::kCarry:
            if (boyx <= -30) {
                // During the carry walk(1) draws the block from the boys' position and leaves its
                // own x and y alone, so both are set here before the next states count from them.
                frame_.setgamestate(state::kLowerOntoRope);
                targety = static_cast<short>(boyy + 44);
                activeblock().x = static_cast<short>(boyx + 44);
                activeblock().y = static_cast<short>(boyy + 19);
                boyphase = 0;
            } else {
                boyx = static_cast<short>(boyx - boystep);
                // At the back each tick takes one off the boys' scale down to 70 and moves them up
                // 2 pixels. From 100 that takes 30 ticks, while a block at 120 reaches 100 after
                // 20.
                if (boyx < kBackOfScene) {
                    boyrowa = 4;
                    boyrowb = 3;
                    boystep = 2;
                    if (boyscale > 70) {
                        --boyscale;
                        if (activeblock().scale > 100) --activeblock().scale;
                    }
                    boyy = static_cast<short>(boyy - 2);
                }
                walkinc();
                walk(1);
            }
            break;

        case state::kLowerOntoRope:
            footsteps = 0;
            // The block starts at boyy + 19 and sinks 2 pixels a tick to at least boyy + 44, so it
            // takes 13 ticks and ends at boyy + 45.
            if (activeblock().y < targety) {
                walkinc();
                boyrowa = 6;
                boyrowb = 5;
                activeblock().y = static_cast<short>(activeblock().y + 2);
                Kinemo1.MoveSprite(activeblock().sprite, static_cast<short>(boyx + 44),
                                   activeblock().y, 0);
                walk(0);
            }
            // The block waits here until the rope is fully unwound from the previous word.
            if (climbers[0].x <= 250 && activeblock().y >= targety) {
                frame_.setgamestate(state::kHoist);
                activeblock().x = static_cast<short>(boyx + 44);
                targety = sloty[wordno];
            }
            break;

        case state::kHoist:
            if (activeblock().y <= targety) {
                frame_.setgamestate(state::kIntoSlot);
                // The slide starts at an x worked out from wordno, not where the hoist ended, so
                // it has the same length for each word: blockw + 4 pixels, 4 a tick.
                activeblock().x = static_cast<short>(blockh * wordno + 64);
                targetx = static_cast<short>(activeblock().x + blockw + 4);
                frame_.noise("brick");
            } else {
                activeblock().y = static_cast<short>(activeblock().y - 2);
                activeblock().x = static_cast<short>(activeblock().x + 2);
                ropes[0].x = static_cast<short>(ropes[0].x + 2);
                ropes[0].y = static_cast<short>(ropes[0].y + 2);
                climbinc(1);
                climbdo();
                Kinemo1.MoveSprite(activeblock().sprite, activeblock().x, activeblock().y, 0);
                Kinemo1.UpdateStage();
            }
            break;

        case state::kIntoSlot:
            if (activeblock().x < targetx) {
                activeblock().x = static_cast<short>(activeblock().x + 4);
                Kinemo1.MoveSprite(activeblock().sprite, activeblock().x, activeblock().y, 0);
                Kinemo1.UpdateStage();
            } else {
                // Needs active and wordno as they were during the carry; both change only at the
                // end of kWalkBack.
                const std::string word = words_.beginnings[active] + words_.slotend[wordno];
                frame_.noise(word);
                Kinemo1.PasteSprite(activeblock().sprite, activeblock().x, activeblock().y, 0);
                frame_.storeword(wordno, word);
                // The live block goes back onto its camel; the pasted copy stays in the slot.
                Block& block = activeblock();
                block.x = static_cast<short>(homex[active] + 10);
                block.y = static_cast<short>(camely - 20);
                block.scale = 120;
                Kinemo1.ScaleSprite(block.sprite, 120);
                Kinemo1.MoveSprite(block.sprite, static_cast<short>(block.x + 16), block.y, 0);
                // kRest counts this down, giving 15 drawn ticks before the boys turn back.
                boyphase = 15;
                frame_.setgamestate(state::kRest);
            }
            break;

        case state::kRest:
            if (boyphase > 0) {
                --boyphase;
                walk(0);
            } else {
                frame_.setgamestate(state::kWalkBack);
                // wordno still names the word just placed, so 3 is the last of the four: the boys
                // then walk on to the dancing place instead of back to wait.
                targetx = static_cast<short>(wordno >= 3 ? boyhomex + 164 : boyhomex - 408);
                footsteps = 1;
                bothrows(2);
                boyphase = phaselast;
            }
            break;

        case state::kWalkBack:
            // Winds the rope back one step a tick until the x is 250 again; kLowerOntoRope holds
            // the next hoist until then. climbdo only moves sprites, and walk below brings them to
            // the stage.
            if (climbers[0].x > 250) {
                climbinc(-1);
                climbdo();
            }
            if (boyx < targetx) {
                boyx = static_cast<short>(boyx + boystep);
                // Once out of the back the boys get their exact front height, size and row,
                // whatever the steps below added up to.
                if (boyx >= kBackOfScene) {
                    boyy = 422;
                    boyscale = 100;
                    bothrows(0);
                } else {
                    // Grows by one a tick, 30 ticks from 70, and only at full size does the step
                    // go back to 4.
                    if (boyscale < 100) {
                        ++boyscale;
                    } else {
                        boystep = 4;
                    }
                    boyy = static_cast<short>(boyy + 2);
                }
                walkinc();
                walk(0);
            } else {
                active = -1;
                ++wordno;
                // wordno now counts the finished words; at 4 all slots are filled and the dance
                // begins.
                if (wordno != 4) {
                    waitforkey();
                } else {
                    frame_.playtune(1);
                    Kinemo1.setFps(22);
                    dancecount = 0;
                    bothrows(8);
                    frame_.setgamestate(state::kDance);
                    // Lowered for the dance only; the end of kDance takes the 12 off again.
                    boyy = static_cast<short>(boyy + 12);
                }
            }
            break;

        case state::kDance: {
            ++dancecount;
            // The dance runs forwards up to tick 247 and then backwards. The boys move left on
            // ticks 49 to 247 and right on ticks 248 to 439, 3 pixels each, which leaves them 21
            // pixels left of where they began.
            const short d = dancecount < 248 ? 1 : -1;
            danceinc(d);
            if (dancecount > 48 && dancecount < 440) boyx = static_cast<short>(boyx - 3 * d);
            walk(0);
            // True first on tick 461. The state becomes idle before endofgame is told of the win
            // with 0; the lost game passes 1.
            if (dancecount > kDanceTicks) {
                boyy = static_cast<short>(boyy - 12);
                frame_.setgamestate(state::kIdle);
                bothrows(1);
                frame_.noise("trkblank");
                frame_.endofgame(0);
            }
            break;
        }

        case state::kGameOver:
            goverx = static_cast<short>(goverx + 4);
            // From 0 the sign is drawn 200 times, up to x 800, and the tick after that ends the
            // game.
            if (goverx > kStageRight) {
                frame_.endofgame(1);
            } else {
                Kinemo1.MoveSprite(gover, goverx, govery, 0);
                Kinemo1.UpdateStage();
            }
            break;

        default:  // idle, paused, or a code of no state: nothing moves
            break;
    }
}

// Sounds one footstep per round of phases, when the phase wraps. States in which the boys stand
// still set footsteps to 0 to keep it silent.
void TrekkanGame::walkinc() {
    ++boyphase;
    if (boyphase > phaselast) {
        boyphase = phasefirst;
        if (footsteps != 0) frame_.noise("walk");
    }
}

// Draws both boys, and the carried block if walk is not 0, then updates the stage, so each call
// shows one picture.
void TrekkanGame::walk(short walk) {
    if (boyscale != 100) {
        Kinemo1.ScaleSprite(boya, boyscale);
        Kinemo1.ScaleSprite(boyb, boyscale);
    }
    // Each row of pictures holds 16 phases, so row 7 with phase 15 is frame 127; a phase above 15
    // would show the next row.
    Kinemo1.MoveSprite(boya, static_cast<short>(boyx + 20), boyy,
                       static_cast<short>(boyrowa * 16 + boyphase));
    Kinemo1.MoveSprite(boyb, static_cast<short>(boyx + 104), boyy,
                       static_cast<short>(boyrowb * 16 + boyphase));
    if (walk != 0) {
        // At exactly 100 nothing is sent: the sprite keeps the last scale it was given.
        if (activeblock().scale != 100) {
            Kinemo1.ScaleSprite(activeblock().sprite, activeblock().scale);
        }
        Kinemo1.MoveSprite(activeblock().sprite, static_cast<short>(boyx + 44),
                           static_cast<short>(boyy + 24), 0);
    }
    Kinemo1.UpdateStage();
}

// Steps the phase either way, unlike walkinc, and makes no sound.
void TrekkanGame::danceinc(short inc) {
    boyphase = static_cast<short>(boyphase + inc);
    if (boyphase > phaselast) boyphase = phasefirst;
    if (boyphase < 0) boyphase = static_cast<short>(phasefirst + phaselast);
}

// Moves the wheel, two ropes and the climbers' values one step, with st +1 to hoist and -1 to
// unwind. Nothing is drawn here.
void TrekkanGame::climbinc(short st) {
    wheelframe = static_cast<short>(wheelframe + st);
    if (wheelframe < 0) wheelframe = 4;
    if (wheelframe > 4) wheelframe = 0;
    ropes[1].x = static_cast<short>(ropes[1].x + 2 * st);
    ropes[1].y = static_cast<short>(ropes[1].y - 2 * st);
    ropes[3].x = static_cast<short>(ropes[3].x + 2 * st);
    ropes[3].y = static_cast<short>(ropes[3].y + 2 * st);
    climbers[0].x = static_cast<short>(climbers[0].x + 2 * st);
    climbers[0].y = static_cast<short>(climbers[0].y - 2 * st);
    // The frame runs against st through 0 to 16. Hoisting from frame 0 gives -1, which becomes 16
    // with a squeak, so it squeaks every 17 steps; unwinding wraps silently.
    climbers[0].frame = static_cast<short>(climbers[0].frame - st);
    if (climbers[0].frame > 16) climbers[0].frame = 0;
    if (climbers[0].frame < 0) {
        climbers[0].frame = 16;
        frame_.noise("squeak");
    }
}

// Moves sprites without updating the stage, so the caller has to do that.
void TrekkanGame::climbdo() {
    for (short i = 0; i < 2; ++i) {
        // climbersleft is the index of the last climber, not a count: 1 draws both, 0 one and -1
        // none. Their places follow ropes[3]; climbers[0].x serves to measure how far the rope is
        // wound.
        if (i <= climbersleft) {
            Kinemo1.MoveSprite(climbers[i].sprite, static_cast<short>(ropes[3].x + 100 + 32 * i),
                               static_cast<short>(ropes[3].y + 114 + 32 * i), climbers[0].frame);
        }
        Kinemo1.MoveSprite(wheel, wheelx, wheely, wheelframe);
        const Piece& rope = ropes[2 * i + 1];
        Kinemo1.MoveSprite(rope.sprite, rope.x, rope.y, 0);
    }
}

void TrekkanGame::camelinc() {
    --camelframe;
    if (camelframe < 0) camelframe = 18;
}

void TrekkanGame::camelwalk(short paste) {
    Block& block = blocks[camelno];
    block.x = static_cast<short>(camelx + 28);
    const short cameltop = static_cast<short>(camely + 15);
    Kinemo1.MoveSprite(camel, camelx, cameltop, camelframe);
    Kinemo1.MoveSprite(block.sprite, static_cast<short>(block.x + 16), block.y, 0);
    // The pasted copy stays in the picture, which frees the one camel sprite for the next camel.
    // The block is not pasted, as it must still be able to move.
    if (paste != 0) {
        Kinemo1.PasteSprite(camel, camelx, cameltop, camelframe);
        camelframes[camelno] = camelframe;
    }
    Kinemo1.UpdateStage();
}

void TrekkanGame::nextcamel() {
    // Has to come before camelno goes up, because camelwalk uses it to find the block.
    camelwalk(1);
    ++camelno;
    if (camelno > 3) {
        frame_.setgamestate(state::kIdle);
        frame_.showpanels();
        frame_.noise("trkblank");
    } else {
        // Back at the right edge, so the next tick sees the new camel as not yet in place.
        camelx = kStageRight;
    }
}

// One tick of a climber's fall. The last climber moves 14 pixels right and 12 down a tick: 12 and
// 10 from fallsteps and 2 each from the rope that climbinc shifts.
void TrekkanGame::losedo() {
    ++fallsteps;
    climbinc(1);
    // A second step on top of the one in climbinc, so the falling climber's frame drops by two a
    // tick, from 5 to 3 for example.
    --climbers[0].frame;
    if (climbers[0].frame < 0) climbers[0].frame = 17;
    const short x = static_cast<short>(ropes[3].x + 100 + 32 * climbersleft + 12 * fallsteps);
    const short y = static_cast<short>(ropes[3].y + 109 + 32 * climbersleft + 10 * fallsteps);
    Kinemo1.MoveSprite(climbers[climbersleft].sprite, x, y, climbers[0].frame);
    Kinemo1.UpdateStage();
    if (x > kStageRight) {
        // The rope returns to its unwound place, with the x of 250 that kLowerOntoRope checks for,
        // and the clock starts again for the next climber.
        --climbersleft;
        losing = 0;
        fallsteps = 0;
        clock = 0;
        climbers[0].x = 250;
        climbers[0].y = 250;
        ropes[1].x = rope1homex;
        ropes[1].y = rope1homey;
        ropes[3].x = ropes[2].x;
        ropes[3].y = ropes[2].y;
        // The climber with index 0 has fallen too, so none is left and the sign starts from the
        // left edge.
        if (climbersleft == -1) {
            goverx = 0;
            govery = 0;
            frame_.setgamestate(state::kGameOver);
        }
    }
}

// Each wait begins on frame 1 with a full 15 ticks before the first flip. The clock runs on, so
// time spent on the last word still counts.
void TrekkanGame::waitforkey() {
    frame_.setgamestate(state::kWaiting);
    questframe = 1;
    blinkcount = 0;
}

}  // namespace lexova::trekkan
