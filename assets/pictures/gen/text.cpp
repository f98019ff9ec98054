/*
 * Measures, centres and fits text by its inked area rather than its advance width. Drawing and
 * fitting both go through measureText, so they agree on the size.
 */
#include "text.h"

#include "canvas.h"

namespace picgen {

namespace {

void selectFont(cairo_t* cr, const TextStyle& style) {
    cairo_select_font_face(cr, style.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, style.size);
}

}  // namespace

TextBox measureText(cairo_t* cr, const std::string& text, const TextStyle& style) {
    cairo_save(cr);
    selectFont(cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_restore(cr);
    return {e.width, e.height, e.x_bearing, e.y_bearing};
}

void drawCentredText(cairo_t* cr, const std::string& text, double cx, double cy,
                     const TextStyle& style) {
    const TextBox box = measureText(cr, text, style);
    cairo_save(cr);
    selectFont(cr, style);
    // Subtracting the bearing puts the ink, not the pen, in place: width 40 and bearing 2 around
    // cx 100 start the pen at 78 and the ink at 80.
    cairo_move_to(cr, cx - box.width / 2 - box.bearingX, cy - box.height / 2 - box.bearingY);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0) {
        setColour(cr, style.outline);
        // Doubled because the fill covers the inner half of the stroke.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

double fitTextSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth,
                   double maxHeight) {
    // Gives up at size 1 and returns it even if the text still does not fit.
    for (; style.size > 1; style.size -= 0.5) {
        const TextBox box = measureText(cr, text, style);
        if (box.width + 2 * style.outlineWidth <= maxWidth &&
            box.height + 2 * style.outlineWidth <= maxHeight)
            break;
    }
    return style.size;
}

}  // namespace picgen
