/*
 * Renders all the words and letters of the game as indexed sprites and returns them in one
 * Lettering. chooseLettering measures the beginnings and endings first and settles one font size
 * and one baseline, so it has to run before drawBlock and drawEnding, which both draw with its
 * result. Those two share drawWord for the glyphs but shift the baseline differently, because an
 * ending's frame sits lower on the stage than its block. The question mark and the banner pick
 * their own sizes and do not depend on that measurement.
 */
#include "trekkan/lettering.h"

#include <algorithm>
#include <string>

#include "trekkan/scene/TrekkanLayout.h"
#include "shapes.h"
#include "text.h"
#include "trekkan/art_palette.h"
#include "trekkan/words/LetterTables.h"

namespace trekkan {

using lexova::trekkan::kBeginningLetters;
using lexova::trekkan::kEndingLetters;
using lexova::trekkan::kFirstSheetEndings;

namespace {

using namespace lexova::trekkan::scene;
using picgen::Rgb;

// An ending is drawn 3 px lower than its block (the game puts it at the slot's y + 3), so its
// baseline sits 3 px higher in its frame for the word to share one baseline.
constexpr int kBaselineShift = endingY(0) - slotY(0);
constexpr double kOutline = 2.0;

// Indexed in step with kBeginningLetters, so th is red, ch blue, sh green and wh purple;
// reordering the letters reassigns the colours.
const std::array<Rgb, 4> kBlockColours = {colour::red, colour::blue, colour::green, colour::purple};

struct LetterStyle {
    picgen::TextStyle style;
    // Measured from the top of the block's frame; an ending's own baseline is this value less
    // kBaselineShift.
    double blockBaseline;
};

// One font size for every block and ending: the largest at which all of them fit.
LetterStyle chooseLettering(cairo_t* cr) {
    picgen::TextStyle style{
        .size = 40, .fill = colour::white, .outline = colour::outline, .outlineWidth = kOutline};
    // The size falls from 40 in half steps, so the first one that passes is the largest. Ascent
    // and descent start again at 0 for each size, since a maximum left over from a larger font
    // would reject sizes that fit.
    for (; style.size > 8; style.size -= 0.5) {
        double ascent = 0, descent = 0;
        bool fits = true;
        for (std::string_view b : kBeginningLetters) {
            const picgen::TextBox box = picgen::measureText(cr, std::string(b), style);
            fits = fits && box.width + 2 * kOutline <= kBlockW - 10;
            // bearingY is negative for ink above the baseline, so its negation is the height above
            // it.
            ascent = std::max(ascent, -box.bearingY);
        }
        for (int i = 0; i < static_cast<int>(kEndingLetters.size()); ++i) {
            const picgen::TextBox box =
                picgen::measureText(cr, std::string(kEndingLetters[i]), style);
            // Each ending is tested against the width of the sheet it will be drawn in;
            // kFirstSheetEndings divides the two here exactly as in drawLettering.
            const int frameW = i < kFirstSheetEndings ? kEndingW : kLongEndingW;
            fits = fits && box.width + 2 * kOutline <= frameW - 4;
            ascent = std::max(ascent, -box.bearingY);
            // Ink 30 px high with a bearingY of -24 reaches 6 px below the baseline. Only endings
            // count here, as their frame is the one the baseline is measured up from.
            descent = std::max(descent, box.height + box.bearingY);
        }
        // Endings: ascent and descent inside the 35 px frame; blocks: letters inside the rim.
        const double endingBaseline = kEndingH - 1 - descent - kOutline;
        // With a descent of 6 the ending's baseline is 35 - 1 - 6 - 2 = 26, and the shift of 3
        // gives the block 29.
        const double blockBaseline = endingBaseline + kBaselineShift;
        if (fits && endingBaseline - ascent - kOutline >= 0 && blockBaseline <= kBlockH - 5 &&
            blockBaseline - ascent - kOutline >= 4)
            return {style, blockBaseline};
    }
    return {style, kBlockH - 6.0};
}

void drawWord(cairo_t* cr, const std::string& text, double x, double baseline,
              const picgen::TextStyle& style) {
    cairo_save(cr);
    cairo_select_font_face(cr, style.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, style.size);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    picgen::setColour(cr, style.outline);
    // The stroke is centred on the glyph's edge, so it needs twice the outline width to show the
    // full width outside. The fill comes second to cover the inner half, and the stroke must
    // preserve the path for it.
    cairo_set_line_width(cr, 2 * style.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    picgen::setColour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawBlock(cairo_t* cr, Rgb face, const std::string& text, const LetterStyle& lettering) {
    // A chunky stone brick: lit top edge, shaded bottom edge, outline all round.
    picgen::roundedRect(cr, 1, 1, kBlockW - 2, kBlockH - 2, 6);
    picgen::fillOutlined(cr, face, colour::outline, 2);
    picgen::roundedRect(cr, 4, 3, kBlockW - 8, 5, 2.5);
    picgen::setColour(cr, picgen::mix(face, colour::white, 0.35));
    cairo_fill(cr);
    picgen::roundedRect(cr, 4, kBlockH - 8, kBlockW - 8, 5, 2.5);
    picgen::setColour(cr, picgen::mix(face, {0, 0, 0}, 0.3));
    cairo_fill(cr);
    // Taking off bearingX centres the ink itself, not the pen position.
    const picgen::TextBox box = picgen::measureText(cr, text, lettering.style);
    drawWord(cr, text, (kBlockW - box.width) / 2 - box.bearingX, lettering.blockBaseline,
             lettering.style);
}

void drawEnding(cairo_t* cr, const std::string& text, const LetterStyle& lettering) {
    // The ink starts at x = 4 and its outline at 2. The width test in chooseLettering allows for
    // this, which leaves 2 px free on the right as well.
    const picgen::TextBox box = picgen::measureText(cr, text, lettering.style);
    // Close to the left edge, which touches the block's right edge in the stair.
    drawWord(cr, text, 2 + kOutline - box.bearingX, lettering.blockBaseline - kBaselineShift,
             lettering.style);
}

void drawQuestionMark(cairo_t* cr) {
    const picgen::TextStyle style{
        .size = 30, .fill = Rgb{255, 236, 60}, .outline = colour::outline, .outlineWidth = 2};
    picgen::drawCentredText(cr, "?", 19.5, 13.5, style);
}

void drawGameOver(cairo_t* cr) {
    picgen::roundedRect(cr, 2, 2, 299, 43, 14);
    picgen::fillOutlined(cr, colour::red, colour::outline, 3);
    picgen::roundedRect(cr, 8, 6, 287, 8, 4);
    picgen::setColour(cr, picgen::mix(colour::red, colour::white, 0.3));
    cairo_fill(cr);
    picgen::TextStyle style{.size = 40,
                            .fill = picgen::Rgb{255, 236, 60},
                            .outline = colour::outline,
                            .outlineWidth = 2.5};
    // Replaces the starting size of 40. The plate is 299 px wide from x = 2, so its middle is
    // 151.5, and a 270 px limit leaves about 14 px on either side.
    style.size = picgen::fitTextSize(cr, "GAME OVER", style, 270, 36);
    picgen::drawCentredText(cr, "GAME OVER", 151.5, 24, style);
}

}  // namespace

Lettering drawLettering(picgen::PictureSet& set) {
    Lettering out;
    // Needed only as a context to measure text with, so one pixel is enough.
    picgen::Canvas scratch(1, 1);
    const LetterStyle lettering = chooseLettering(scratch.cr());

    for (std::size_t b = 0; b < kBeginningLetters.size(); ++b) {
        picgen::Sheet block({kBlockW, kBlockH});
        block.drawFrame(0, [&](cairo_t* cr, int) {
            drawBlock(cr, kBlockColours[b], std::string(kBeginningLetters[b]), lettering);
        });
        out.blocks[b] = set.writeSprite(std::string(kBeginningLetters[b]) + ".gif", block, 4);
    }

    picgen::Sheet first({kEndingW, kEndingH, 6, 3});
    for (int i = 0; i < kFirstSheetEndings; ++i)
        first.drawFrame(i, [&](cairo_t* cr, int) {
            drawEnding(cr, std::string(kEndingLetters[i]), lettering);
        });
    out.endings1 = set.writeSprite("lets1b.gif", first, 3);

    picgen::Sheet second({kLongEndingW, kEndingH, 10, 6});
    // Frames start again at 0 in this sheet, so whoever looks up an ending must subtract
    // kFirstSheetEndings too.
    for (int i = kFirstSheetEndings; i < static_cast<int>(kEndingLetters.size()); ++i)
        second.drawFrame(i - kFirstSheetEndings, [&](cairo_t* cr, int) {
            drawEnding(cr, std::string(kEndingLetters[i]), lettering);
        });
    out.endings2 = set.writeSprite("lets2b.gif", second, 2);

    // Frame 1 is the dark half of the blink: the game also shows it once a slot is answered.
    picgen::Sheet quest({kQuestW, kQuestH, 2, 1});
    quest.drawFrame(0, [](cairo_t* cr, int) { drawQuestionMark(cr); });
    out.quest = set.writeSprite("trkquest.gif", quest, 4);

    picgen::Sheet gover({kBannerW, kBannerH});
    gover.drawFrame(0, [](cairo_t* cr, int) { drawGameOver(cr); });
    out.gover = set.writeSprite("gover.gif", gover, 2);
    return out;
}

}  // namespace trekkan
