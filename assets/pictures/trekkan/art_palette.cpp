/*
 * Builds the shared colour table of the Trekkan pictures from the named colours: the key first,
 * then the outline, three ramps between two colours, and a group of shades for each remaining
 * material. The background snaps its flat colours to this table, and the tests compare the colour
 * table of every picture with it entry by entry, so a change to a colour or a count calls for
 * regenerating the pictures.
 */
#include "trekkan/art_palette.h"

namespace trekkan {

const picgen::Palette& palette() {
    using namespace colour;
    // Built on the first call and kept for the rest of the run, so callers can hold the reference.
    // No other entry may equal the key, which the tests check.
    static const picgen::Palette table = picgen::PaletteBuilder(kKeyIndex, key)
                                             .add(outline)
                                             .ramp({0, 0, 0}, white, 12)
                                             .ramp(skyTop, skyHorizon, 24)
                                             .ramp(sandDark, sandLight, 16)
                                             .shades(stone, 10)
                                             .shades(stoneDark, 4)
                                             .shades(pyramid, 4)
                                             .shades(skin, 6)
                                             .shades(hair, 3)
                                             .shades(shirt, 6)
                                             .shades(shorts, 6)
                                             .shades(shoe, 4)
                                             .shades(camel, 8)
                                             .shades(saddle, 4)
                                             .shades(rope, 5)
                                             .shades(wood, 5)
                                             .shades(leaf, 8)
                                             .shades(trunk, 5)
                                             .shades(climberShirt, 4)
                                             .shades(climberTrousers, 4)
                                             .shades(red, 6)
                                             .shades(blue, 6)
                                             .shades(green, 6)
                                             .shades(orange, 6)
                                             .shades(purple, 5)
                                             .shades(metal, 4)
                                             .build();
    return table;
}

}  // namespace trekkan
