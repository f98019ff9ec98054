// Draws every Trekkan picture into the program's trk/pics folder, with review sheets.
#include <exception>
#include <iostream>

#include "picture_set.h"
#include "trekkan/art_palette.h"
#include "trekkan/background.h"
#include "trekkan/boys.h"
#include "trekkan/camel.h"
#include "trekkan/climbers.h"
#include "trekkan/lettering.h"
#include "trekkan/rope.h"

int main(int argc, char** argv) {
    try {
        picgen::PictureSet set(trekkan::palette(), picgen::parseOutputDirs(argc, argv));
        trekkan::drawBackground(set);
        trekkan::drawLettering(set);
        trekkan::drawBoys(set);
        trekkan::drawClimbers(set);
        trekkan::drawCamel(set);
        trekkan::drawTrees(set);
        trekkan::drawRope(set);
    } catch (const std::exception& e) {
        std::cerr << "trekkan pictures: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
