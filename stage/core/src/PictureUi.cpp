/*
 * Holds one process-wide UI pointer without owning it; setting returns the previous one for
 * restoring.
 */
#include "kinemo_core/PictureUi.h"

namespace kinemo {

namespace {
PictureUi* g_pictureUi = nullptr;
}

PictureUi* SetPictureUi(PictureUi* ui) {
    PictureUi* previous = g_pictureUi;
    g_pictureUi = ui;
    return previous;
}

PictureUi* CurrentPictureUi() { return g_pictureUi; }

}  // namespace kinemo
