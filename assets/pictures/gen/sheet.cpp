/*
 * Paints frames into the cells of one shared canvas, each through a callback that sees only its
 * own cell. The context is saved and restored around the callback, so settings made for one frame
 * do not carry over.
 */
#include "sheet.h"

#include <stdexcept>

namespace picgen {

Sheet::Sheet(SheetLayout layout) : layout_(layout), canvas_(layout.width(), layout.height()) {}

void Sheet::drawFrame(int frame, const FramePainter& paint) {
    if (frame < 0 || frame >= layout_.frameCount()) throw std::out_of_range("no such frame");
    cairo_t* cr = canvas_.cr();
    cairo_save(cr);
    cairo_translate(cr, layout_.frameX(frame), layout_.frameY(frame));
    cairo_rectangle(cr, 0, 0, layout_.frameWidth, layout_.frameHeight);
    cairo_clip(cr);
    cairo_new_path(cr);
    paint(cr, frame);
    cairo_restore(cr);
}

// Stops with the exception at the first number outside the sheet; frames before it stay drawn.
void Sheet::drawFrames(int first, int count, const FramePainter& paint) {
    for (int i = 0; i < count; ++i) drawFrame(first + i, paint);
}

}  // namespace picgen
