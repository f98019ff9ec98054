#include "lettering.h"

#include <algorithm>

#include "dabbit/scene/PoolScene.h"
#include "pool_palette.h"
#include "shapes.h"
#include "text.h"

namespace dabbit {

namespace scene = lexova::dabbit::scene;

namespace {

namespace c = colour;

// One letter size everywhere: the x-height of the pairs matches that of the consonants.
constexpr double kLetterSize = 34;
// Baseline of a glyph in its 26 x 39 frame; the gap starts 2 px lower on the stage.
constexpr double kGlyphBaseline = 29;
constexpr double kPairBaseline = kGlyphBaseline - 2;

picgen::TextStyle letterStyle(picgen::Rgb fill) {
    return picgen::TextStyle{.size = kLetterSize, .fill = fill};
}

// Draws text with its pen on the baseline, centred on its advance width.
void drawOnBaseline(cairo_t* cr, const std::string& text, double cx, double baseline,
                    const picgen::TextStyle& style) {
    cairo_save(cr);
    cairo_select_font_face(cr, style.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, style.size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, baseline);
    cairo_text_path(cr, text.c_str());
    picgen::setColour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A pair of vowels set a little apart so that both letters read on their own.
void drawPair(cairo_t* cr, const std::string& pair, double cx, double baseline, picgen::Rgb fill,
              double size = kLetterSize) {
    picgen::TextStyle style = letterStyle(fill);
    style.size = size;
    const double a = picgen::measureText(cr, pair.substr(0, 1), style).width;
    const double b = picgen::measureText(cr, pair.substr(1, 1), style).width;
    const double gap = 2;
    const double left = cx - (a + b + gap) / 2;
    drawOnBaseline(cr, pair.substr(0, 1), left + a / 2, baseline, style);
    drawOnBaseline(cr, pair.substr(1, 1), left + a + gap + b / 2, baseline, style);
}

}  // namespace

std::unique_ptr<picgen::Sheet> alphabetSheet() {
    auto sheet = std::make_unique<picgen::Sheet>(
        picgen::SheetLayout{scene::kGlyphWidth, scene::kGlyphHeight, 26, 1});
    sheet->drawFrames(0, 26, [](cairo_t* cr, int frame) {
        const std::string letter(1, static_cast<char>('a' + frame));
        const picgen::TextStyle style = letterStyle(c::consonant);
        const double ink = picgen::measureText(cr, letter, style).width;
        // A glyph of width 26 - 2 x inset, centred, ends where the game's inset expects.
        const double wanted = scene::kGlyphWidth - 2 * kLetterInset[frame] - 1;
        const double stretch = std::clamp(wanted / ink, 0.9, 1.2);
        cairo_translate(cr, scene::kGlyphWidth / 2.0, 0);
        cairo_scale(cr, stretch, 1);
        drawOnBaseline(cr, letter, 0, kGlyphBaseline, style);
    });
    return sheet;
}

std::unique_ptr<picgen::Sheet> tileSheet() {
    auto sheet = std::make_unique<picgen::Sheet>(
        picgen::SheetLayout{scene::kGapWidth, scene::kGapHeight, 7, 1});
    sheet->drawFrames(0, 7, [](cairo_t* cr, int frame) {
        // The tile's edge shows below its face, so it sits on the deck like a thick card.
        picgen::roundedRect(cr, 1, 4, 41, 25, 5);
        picgen::fillOutlined(cr, c::tileShade, c::outline, 1.5);
        picgen::roundedRect(cr, 1, 1, 41, 24, 5);
        picgen::fillOutlined(cr, c::tile, c::outline, 1.5);
        // Centred on the face by ink, so that the dot of an i stays clear of the edge.
        picgen::TextStyle style = letterStyle(c::vowel);
        style.size = 27;
        const picgen::TextBox ink = picgen::measureText(cr, kLetterPairs[frame], style);
        drawPair(cr, kLetterPairs[frame], 21.5, 13 - ink.height / 2 - ink.bearingY, c::vowel, 27);
    });
    return sheet;
}

std::unique_ptr<picgen::Sheet> placedPairSheet() {
    auto sheet = std::make_unique<picgen::Sheet>(
        picgen::SheetLayout{scene::kGapWidth, scene::kGapHeight, 7, 1});
    sheet->drawFrames(0, 7, [](cairo_t* cr, int frame) {
        // Plate-coloured over the whole gap marker; only the corner pixel stays clear.
        cairo_rectangle(cr, 0, 0, scene::kGapWidth, scene::kGapHeight);
        picgen::setColour(cr, c::plate);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, 0, 0, 1, 1);
        cairo_fill(cr);
        cairo_restore(cr);
        drawPair(cr, kLetterPairs[frame], scene::kGapWidth / 2.0, kPairBaseline, c::vowel);
    });
    return sheet;
}

std::unique_ptr<picgen::Sheet> questionSheet() {
    auto sheet = std::make_unique<picgen::Sheet>(
        picgen::SheetLayout{scene::kGapWidth, scene::kGapHeight, 3, 1});
    sheet->drawFrames(0, 3, [](cairo_t* cr, int frame) {
        const bool bright = frame != 0;
        if (bright) {
            picgen::roundedRect(cr, 2, 2, scene::kGapWidth - 4, scene::kGapHeight - 4, 6);
            picgen::fillOutlined(cr, c::questionLight, c::question, 2);
        }
        picgen::TextStyle style{.size = bright ? 30.0 : 24.0,
                                .fill = bright ? c::question : c::questionLight,
                                .outline = bright ? c::outline : c::question,
                                .outlineWidth = 1.5};
        picgen::drawCentredText(cr, "?", scene::kGapWidth / 2.0, scene::kGapHeight / 2.0, style);
    });
    return sheet;
}

}  // namespace dabbit
