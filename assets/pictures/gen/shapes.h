#pragma once

#include <cairo.h>

#include "canvas.h"
#include "palette.h"

namespace picgen {

// Cartoon style: fills the current path flat and strokes it with the outline colour.
// The path is consumed.
void fillOutlined(cairo_t* cr, Rgb fill, Rgb outline, double outlineWidth);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace picgen
