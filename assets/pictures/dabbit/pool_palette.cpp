/*
 * Feeds the constants of pool_palette.h to a PaletteBuilder and keeps the result in a
 * function-local static, so the table is built on the first call and later calls return a
 * reference to the same object.
 */
#include "pool_palette.h"

namespace dabbit {

const picgen::Palette& palette() {
    using namespace colour;
    static const picgen::Palette table = [] {
        picgen::PaletteBuilder b(0, key);
        b.add(outline).add(white).add(eye).add(mouth).add(tongue).add(cheek);
        b.shades(skin, 5, 0.3, 0.3).add(skinShade);
        b.add(hair).add(hairLight);
        b.shades(shirt, 3, 0.2, 0.3).add(shirtShade);
        b.shades(trunks, 3, 0.3, 0.3).add(trunksShade);
        // The two ramps run between the same end colours as the gradients in drawSky and drawPool,
        // so that their in-between tones have palette entries to be matched to.
        b.ramp(skyTop, skyLow, 18).add(cloud).add(cloudShade);
        b.add(hillFar).add(hill).add(leaf).add(leafDark).add(trunkWood);
        b.shades(deck, 5, 0.15, 0.3).add(deckShade).add(grout);
        b.add(coping).add(copingShade);
        b.ramp(waterLight, waterDeep, 14).add(waterWall).add(ripple);
        b.shades(metal, 3, 0.2, 0.4).add(metalShade);
        b.shades(board, 3, 0.25, 0.3).add(boardTop).add(boardShade);
        b.add(plate).add(plateEdge).add(slot).add(slotLine);
        b.add(consonant).add(vowel);
        b.shades(tile, 3, 0.15, 0.4).add(tileShade).add(tileLight);
        b.add(question).add(questionLight);
        b.shades(dolphin, 5, 0.3, 0.4).add(dolphinShade).add(belly);
        b.add(foam).add(spray).add(flower).add(flowerYellow).add(umbrella);
        return b.build();
    }();
    return table;
}

}  // namespace dabbit
