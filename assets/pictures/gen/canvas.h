#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "palette.h"

namespace picgen {

// A transparent ARGB drawing surface with its cairo context.
class Canvas {
  public:
    Canvas(int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    // Straight (not premultiplied) colour and alpha of one pixel; flush() after drawing first.
    void flush() const { cairo_surface_flush(surface_.get()); }
    void pixel(int x, int y, Rgb& colour, int& alpha) const;
    void writePng(const std::string& path) const;

  private:
    int width_, height_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};

// Sets the source colour of cr, with an optional alpha.
void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

}  // namespace picgen
