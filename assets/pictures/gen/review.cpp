/*
 * Draws pictures for people to check rather than for the game: numbered contact sheets,
 * backgrounds with marked places, and grids of stage snapshots. ReviewStage works on palette
 * indices, so its image can go straight to Filmstrip::add, while the other outputs are drawn on a
 * cairo canvas and saved as PNG. Both grids share the same spacing, with a label strip above each
 * cell.
 */
#include "review.h"

#include <algorithm>

namespace picgen {

namespace {

// Pixels between cells and around the whole grid.
constexpr int kGap = 4;
// Height of the strip above a cell that holds its label.
constexpr int kLabelHeight = 14;

// Squares are 8 pixels wide and the clip trims those that overhang: a width of 20 takes three
// columns, the last cut to 4 pixels.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int cy = 0; cy * 8 < h; ++cy)
        for (int cx = 0; cx * 8 < w; ++cx) {
            const double v = (cx + cy) % 2 ? 0.8 : 0.92;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + cx * 8, y + cy * 8, 8, 8);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// The white stroke goes down first and the fill covers its inner half, which keeps small text
// readable on dark and busy backgrounds. y is the baseline, not the top.
void label(cairo_t* cr, const std::string& text, double x, double y, Rgb colour) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The region may reach past the image; pixels with no source keep `fill`.
IndexedImage crop(const IndexedImage& image, int x, int y, int w, int h, std::uint8_t fill) {
    IndexedImage out(w, h, fill);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const int sx = x + col, sy = y + row;
            if (sx >= 0 && sy >= 0 && sx < image.width && sy < image.height)
                out.at(col, row) = image.at(sx, sy);
        }
    return out;
}

}  // namespace

void writeContactSheet(const std::string& path, const IndexedImage& sheet,
                       const SheetLayout& layout, const Palette& palette, int zoom) {
    const int cellW = layout.frameWidth * zoom, cellH = layout.frameHeight * zoom;
    const int columns = layout.columns;
    Canvas canvas(columns * (cellW + kGap) + kGap,
                  layout.rows * (cellH + kGap + kLabelHeight) + kGap);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.4);
    cairo_paint(cr);
    for (int frame = 0; frame < layout.frameCount(); ++frame) {
        // With 4 columns and cells 64 wide, frame 5 sits in column 1 of row 1, so cx = 4 + 68 =
        // 72.
        const int cx = kGap + (frame % columns) * (cellW + kGap);
        const int cy = kGap + (frame / columns) * (cellH + kGap + kLabelHeight) + kLabelHeight;
        checkerboard(cr, cx, cy, cellW, cellH);
        // Completes cairo's pending drawing on the surface before the frame is painted over the
        // checkerboard.
        cairo_surface_flush(canvas.surface());
        paint(crop(sheet, layout.frameX(frame), layout.frameY(frame), layout.frameWidth,
                   layout.frameHeight, palette.keyIndex()),
              palette, canvas, cx, cy, zoom);
        label(cr, std::to_string(frame), cx, cy - 3, {0, 0, 0});
    }
    canvas.writePng(path);
}

// The background is painted once here; later marks pile up on it in call order.
LayoutOverlay::LayoutOverlay(const IndexedImage& background, const Palette& palette)
    : canvas_(background.width, background.height) {
    paint(background, palette, canvas_, 0, 0);
}

void LayoutOverlay::box(int x, int y, int width, int height, const std::string& text, Rgb colour) {
    cairo_t* cr = canvas_.cr();
    setColour(cr, colour);
    cairo_set_line_width(cr, 1);
    // Half-pixel offsets centre the 1-pixel line on whole pixels, keeping it sharp and inside the
    // box: x = 10 with width 20 marks columns 10 to 29.
    cairo_rectangle(cr, x + 0.5, y + 0.5, width - 1, height - 1);
    cairo_stroke(cr);
    label(cr, text + " (" + std::to_string(x) + "," + std::to_string(y) + ")", x + 2, y - 2,
          colour);
}

void LayoutOverlay::point(int x, int y, const std::string& text, Rgb colour) {
    cairo_t* cr = canvas_.cr();
    setColour(cr, colour);
    cairo_set_line_width(cr, 1);
    // The cross reaches 5 pixels to either side of the pixel (x, y), 11 in all, with its centre on
    // that pixel.
    cairo_move_to(cr, x - 5, y + 0.5);
    cairo_line_to(cr, x + 6, y + 0.5);
    cairo_move_to(cr, x + 0.5, y - 5);
    cairo_line_to(cr, x + 0.5, y + 6);
    cairo_stroke(cr);
    label(cr, text + " (" + std::to_string(x) + "," + std::to_string(y) + ")", x + 4, y - 4,
          colour);
}

void LayoutOverlay::write(const std::string& path) const { canvas_.writePng(path); }

// Walks the target pixels and looks up a source pixel for each, so scaling up leaves no gaps. A
// frame number outside the sheet draws nothing.
void ReviewStage::draw(const IndexedImage& sheet, const SheetLayout& layout, int frame, int x,
                       int y, int scalePercent, std::uint8_t keyIndex) {
    if (frame < 0 || frame >= layout.frameCount()) return;
    const int fx = layout.frameX(frame), fy = layout.frameY(frame);
    // Rounds down, so 50 percent of 33 is 16. A size of 0 skips the loops and with them the
    // divisions by w and h.
    const int w = layout.frameWidth * scalePercent / 100;
    const int h = layout.frameHeight * scalePercent / 100;
    for (int row = 0; row < h; ++row) {
        const int ty = y + row;
        // Sprites may stand partly or wholly off the stage; those pixels are dropped.
        if (ty < 0 || ty >= image_.height) continue;
        for (int col = 0; col < w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= image_.width) continue;
            // A 32-pixel frame at 50 percent has w = 16, and column 5 reads source column 10; at
            // 200 percent column 5 reads source column 2.
            const std::uint8_t v =
                sheet.at(fx + col * layout.frameWidth / w, fy + row * layout.frameHeight / h);
            if (v != keyIndex) image_.at(tx, ty) = v;
        }
    }
}

Filmstrip::Filmstrip(int x, int y, int width, int height, int columns, int zoom)
    : x_(x), y_(y), width_(width), height_(height), columns_(columns), zoom_(zoom) {}

void Filmstrip::add(const IndexedImage& stage, const std::string& text) {
    // Cuts out the region at once, so the caller can go on drawing on the same stage without
    // changing earlier cells. Parts outside the stage get index 0.
    cells_.emplace_back(crop(stage, x_, y_, width_, height_, 0), text);
}

void Filmstrip::write(const std::string& path, const Palette& palette) const {
    const int cellW = width_ * zoom_, cellH = height_ * zoom_;
    // Rounds up, so 7 cells in 3 columns need 3 rows. An empty strip still gets one row, and
    // columns_ must not be 0.
    const int rows = std::max<int>(1, (static_cast<int>(cells_.size()) + columns_ - 1) / columns_);
    Canvas canvas(columns_ * (cellW + kGap) + kGap, rows * (cellH + kGap + kLabelHeight) + kGap);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.4);
    cairo_paint(cr);
    cairo_surface_flush(canvas.surface());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int cx = kGap + static_cast<int>(i % columns_) * (cellW + kGap);
        const int cy =
            kGap + static_cast<int>(i / columns_) * (cellH + kGap + kLabelHeight) + kLabelHeight;
        paint(cells_[i].first, palette, canvas, cx, cy, zoom_);
        label(cr, cells_[i].second, cx, cy - 3, {0, 0, 0});
        // Settles the label before the next cell is painted or the file is written.
        cairo_surface_flush(canvas.surface());
    }
    canvas.writePng(path);
}

}  // namespace picgen
