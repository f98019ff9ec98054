// One tick of the Dabbit animation: the clock, then the branch of the current state.
#include "dabbit/game/DabbitGame.h"

namespace lexova::dabbit {

void DabbitGame::Kinemo1_Timer() {
    checktime();
    switch (gamestate) {
        case waittile:
            seltile = -1;
            rungtaken = false;
            ladderready = false;
            row = 2;
            boyy = 466 - rowdy[0];
            boyx = rowdx[0] + 184;
            walkinc();
            walk(0);
            break;

        case totile:
            boyx += 2;
            row = 2;
            walkinc();
            walk(0);
            if (boyx * xmul >= walkto) {
                boyx += rowdx[0] / xmul;
                ticks = 18 - (6 - seltile) * 16;
                boyy += rowdy[0] - 20;
                Kinemo1.MoveSprite(tiles[seltile].spr, 800, 800, 0);  // the tile leaves the row
                gamestate = carry;
            }
            break;

        case carry: {
            const short t = ticks;
            if (t < 24) {
                boyx += 2;
                row = 3;
                walkinc();
                walk(0);
            } else if (t < 40) {
                boyx += 2;
                boyy -= 2;
                row = 4;
                walkinc();
                step = t - 24;
                walk(0);
            } else if (t < 56) {
                row = 5;
                feet = -1;
                walkinc();
                step = t - 40;
                if (step > 7) {  // the boy lifts the tile
                    spriterec& tile = tiles[seltile];
                    tile.scale = 100;
                    Kinemo1.ScaleSprite(tile.spr, 100);
                    Kinemo1.MoveSprite(tile.spr, boyx * xmul - 4 * step + 8, boyy + 51 - step,
                                       tile.frame);
                }
                walk(0);
                if (ticks == 55) {
                    rungtaken = false;
                    ladderready = true;
                    waitforkey();
                }
            }
            break;
        }

        case waitrung:
            ++blinkcount;
            if (blinkcount == 15) {
                blinkphase = 1 - blinkphase;
                for (int r = 0; r < rungCount; ++r) {
                    quests[r].frame = blinkphase;
                    if (rungword[r].empty())
                        Kinemo1.MoveSprite(quests[r].spr, rungx[r] - 4, rungy[r] + 2, blinkphase);
                }
                Kinemo1.UpdateStage();
                blinkcount = blinkphase == 1 ? 0 : 11;  // the marks show for 15 ticks, hide for 4
            }
            break;

        case climb:
            if (boyy > climbto + 4) {
                boyy -= 2;
                row = 6;
                walkinc();
                const spriterec& tile = tiles[seltile];
                Kinemo1.MoveSprite(tile.spr, boyx * xmul - 54, boyy + 39, tile.frame);
                walk(0);
            } else {
                const spriterec& tile = tiles[seltile];
                const short x = rungx[clickrung] - 4;
                const short y = rungy[clickrung] + 2;
                Kinemo1.MoveSprite(tiles[7].spr, x, y, tile.frame);  // the pair joins the word
                Kinemo1.PasteSprite(tiles[7].spr, x, y, tile.frame);
                Kinemo1.MoveSprite(tile.spr, tile.x, tile.y,
                                   tile.frame);  // the tile is back in its row
                Kinemo1.UpdateStage();
                Kinemo1.MoveSprite(quests[0].spr, 800, 800, 2);
                Kinemo1.MoveSprite(tiles[7].spr, 800, 800, seltile);
                row = 7;
                dosound(host_.recordWord(wordsdone - 1) + ".wav");
                step = -1;
                gamestate = placed;
                feet = -1;
            }
            break;

        case placed:
            walkinc();
            walk(0);
            if (step >= 15) {
                gamestate = mount;
                row = 8;
            }
            break;

        case mount:
            boyy -= 2;
            walkinc();
            walk(0);
            if (step >= 5) {
                row = 9;
                feet = -1;
                step = -1;
                gamestate = poise;
            }
            break;

        case poise:
            boyy -= 1;
            walkinc();
            walk(0);
            if (step >= 15) {
                row = 10;
                gamestate = runoff;
                ticks = -1;
            }
            break;

        case runoff:
            boyx -= 2;
            if (step % 16 == 2) dosound("runjump1");
            if (step % 16 == 9 && ticks < 31) dosound("runjump2");
            walkinc();
            walk(0);
            if (ticks >= 31) {
                row = 11;
                step = -1;
                hidesprite(boysp1);
                gamestate = leap;
            }
            break;

        case leap:
            boyx -= 2;
            walkinc();
            walk(1);
            if (step % 16 == 2) dosound("runjump1");
            if (step % 16 == 7) dosound("runjump3");
            if (step >= 15) {
                row = 12;
                step = 0;
                gamestate = dive;
            }
            break;

        case dive:
            if (step < 15) ++step;
            boyx -= 3;
            if (step > 3) {
                boyy += 8;
                if (step > 4) boyx += 3;  // he moves left only on steps 1 to 4
            }
            walk(1);
            if (boyy / 8 == 50) {
                sprayfr = -1;
                dosound("divesplash");
            }
            if (boyy >= 420) {
                row = 13;
                step = -1;
                gamestate = swim1;
                dosound("swim3");
                ticks = -1;
            }
            break;

        case swim1:
            boyx -= 2;
            walkinc();
            walk(1);
            if (step >= 15) {
                step = -1;
                row = 14;
                ticks = -1;
                gamestate = swim2;
            }
            break;

        case swim2:
            ++step;
            if (step > 31) step = 16;  // steps 0 to 31 once, then 16 to 31 over and over
            boyx -= 3;
            walk(1);
            if (ticks >= 40) {
                step = -1;
                row = 16;
                gamestate = climbout;
            }
            break;

        case climbout:
            if (step == 15) {
                if (row == 16) {
                    row = 17;
                    step = -1;
                    dosound("onefstep");
                }
                if (step == 15 && row == 17) {
                    row = 18;
                    step = -1;
                }
            }
            if (row == 16 && step < 8) boyx -= 1;
            ++step;
            if (row == 18) {
                boyy += 1;
                if (step < 10) boyx -= 1;
            }
            walk(1);
            if (step == 15 && row == 18) {
                hidesprite(boysp2);
                step = -1;
                row = 0;
                gamestate = walkback;
                if (wordsdone > 3) {
                    cheercount = -1;
                    gamestate = cheer;
                    dosound("yeeha2");
                } else {
                    feet = 0;
                }
            }
            break;

        case walkback:
            ++step;
            if (step < 32) {
                boyy += 2;
                boyx -= 1;
            }
            if (step > 24) boyx += 3;
            walk(0);
            if (step == 45) {
                ticks = 0;
                gamestate = waittile;
            }
            break;

        case cheer:
            ++cheercount;
            // Each start cuts off the one before, so the tune plays through from the last.
            if (cheercount > 14) dosound("endtunec.wav");
            if (cheercount > 18) {
                hidesprite(boysp1);
                gamestate = dolphinswim;
                feet = 0;
            }
            if (cheercount < 16) {
                Kinemo1.MoveSprite(boysp1, boyx * xmul + rowdx[row] - 4, boyy * ymul + rowdy[row],
                                   cheercount + 176);
                Kinemo1.UpdateStage();
            }
            break;

        case dolphinswim:
            dolphwalk();
            if (dolphtotal >= 205) host_.endofgame(0);
            break;

        default:  // paused, nogame and any other code: nothing moves
            break;
    }
}

void DabbitGame::walkinc() {
    ++step;
    if (step > laststep) step = firststep;
}

void DabbitGame::walk(short mode) {
    ++ticks;
    dosplash();
    const short x = boyx * xmul + rowdx[row];
    const short y = boyy * ymul + rowdy[row];
    if (mode == 0) {
        Kinemo1.MoveSprite(boysp1, x, y, row * 16 + step);
        // The remainder keeps the sign of step, so step -1 sounds nothing.
        if (feet == 0) {
            if (step % 16 == 4) dosound("onefstep");
            if (step % 16 == 12) dosound("twofstep");
        } else if (feet == 1) {
            if (step % 16 == 4) dosound("onelstep");
            if (step % 16 == 12) dosound("twolstep");
        }
    } else {
        Kinemo1.MoveSprite(boysp2, x, y, (row - 11) * 16 + step);
    }
    Kinemo1.UpdateStage();
}

void DabbitGame::hidesprite(short s) { Kinemo1.MoveSprite(s, 0, 1200, 0); }

// Started by sprayfr = -1: frames 0 to 15, each for two calls of walk.
void DabbitGame::dosplash() {
    if (sprayfr >= 15) return;
    ++spraytick;
    if (spraytick % 2 == 0) return;
    ++sprayfr;
    Kinemo1.MoveSprite(spraysp, 456, 412, sprayfr);
}

// Right along the water in 24 steps, then an oval lap of 65 steps, over and over.
void DabbitGame::dolphwalk() {
    Kinemo1.setFps(25);
    ++dolphfr;
    const short s = dolphstep;
    if (s < 24) {
        dolphdx += s > 15 ? 7 : 2;
    } else if (s < 40) {
        dolphdx += 6;
        dolphdy -= 1;
    } else if (s < 56) {
        dolphdx -= 6;
        dolphdy -= 1;
    } else if (s < 72) {
        dolphdx -= 6;
        dolphdy += 1;
    } else if (s < 88) {
        dolphdx += 6;
        dolphdy += 1;
    } else {
        dolphstep = 23;
        dolphfr = 23;
    }
    Kinemo1.MoveSprite(dolphsp, dolphx + dolphdx, dolphy + dolphdy, dolphfr);
    Kinemo1.UpdateStage();
    ++dolphstep;
    ++dolphtotal;
}

void DabbitGame::waitforkey() {
    blinkphase = 0;
    for (int r = 0; r < rungCount; ++r) {
        quests[r].frame = 0;
        if (rungword[r].empty())
            Kinemo1.MoveSprite(quests[r].spr, rungx[r] - 4, rungy[r] + 2, 0);
        else
            Kinemo1.MoveSprite(quests[r].spr, 800, 800, 0);
    }
    blinkcount = 0;
    gamestate = waitrung;
}

void DabbitGame::dosound(const std::string& name) { host_.noise(name); }

}  // namespace lexova::dabbit
