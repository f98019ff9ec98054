#pragma once

#include <cairo.h>

#include <string>

#include "palette.h"

namespace picgen {

// Child-friendly lettering: Comic Neue Bold, filled and outlined.
struct TextStyle {
    double size = 24;  // font size in pixels
    Rgb fill{255, 255, 255};
    Rgb outline{0, 0, 0};
    double outlineWidth = 0;  // 0 draws no outline
    const char* family = "Comic Neue";
};

struct TextBox {
    double width, height;       // ink extent
    double bearingX, bearingY;  // ink origin relative to the pen position
};

TextBox measureText(cairo_t* cr, const std::string& text, const TextStyle& style);
// Draws text with its ink box centred on (cx, cy).
void drawCentredText(cairo_t* cr, const std::string& text, double cx, double cy,
                     const TextStyle& style);
// The largest size (in 0.5 px steps, at most style.size) at which text's ink, outline
// included, fits into maxWidth x maxHeight.
double fitTextSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth,
                   double maxHeight);

}  // namespace picgen
