/*
 * Wraps a cairo image surface and its context for drawing, reads single pixels back as straight
 * colour, and saves the surface as a PNG.
 */
#include "canvas.h"

#include <cstring>
#include <stdexcept>

namespace picgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               &cairo_surface_destroy),
      cr_(cairo_create(surface_.get()), &cairo_destroy) {
    // cairo returns error objects instead of null, and a context made on a failed surface carries
    // its error, so this one check covers both.
    if (cairo_status(cr_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a drawing surface");
}

void Canvas::pixel(int x, int y, Rgb& colour, int& alpha) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                               y * cairo_image_surface_get_stride(surface_.get());
    std::uint32_t argb;
    std::memcpy(&argb, row + 4 * x, 4);
    alpha = static_cast<int>(argb >> 24);
    // Undoes cairo's premultiplied alpha with rounding: a stored 64 at alpha 128 gives (64 * 255 +
    // 64) / 128 = 128. Alpha 0 gives black and avoids dividing by zero.
    auto unpremultiply = [alpha](std::uint32_t v) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : ((v & 255) * 255 + alpha / 2) / alpha);
    };
    colour = {unpremultiply(argb >> 16), unpremultiply(argb >> 8), unpremultiply(argb)};
}

void Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(surface_.get());
    if (cairo_surface_write_to_png(surface_.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

}  // namespace picgen
