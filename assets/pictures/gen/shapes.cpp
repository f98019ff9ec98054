/*
 * Adds rounded rectangles and ellipses to the current cairo path and paints a path as a flat,
 * outlined shape. The two shape functions only build the path; a fill or stroke must follow.
 */
#include "shapes.h"

#include <algorithm>
#include <numbers>

#include "canvas.h"

namespace picgen {

void fillOutlined(cairo_t* cr, Rgb fill, Rgb outline, double outlineWidth) {
    setColour(cr, fill);
    if (outlineWidth <= 0) {
        cairo_fill(cr);
        return;
    }
    // Keeps the path for the stroke, which then covers the edge of the fill.
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side: a 40 x 10 box asked for 8 gets 5.
    const double r = std::min({radius, w / 2, h / 2});
    constexpr double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // Ends the scaling but keeps the path, so a later outline has even width. Neither radius may
    // be 0.
    cairo_restore(cr);
}

}  // namespace picgen
