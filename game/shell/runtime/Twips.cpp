/*
 * Divides 1440 twips by the primary screen's logical dots per inch on each axis, asked afresh at
 * every call.
 */
#include "runtime/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace lexova::rt {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kStandardDpi = 96.0;

double dpi(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 dpi gives 1440 / 96 = 15 twips a pixel.
    if (!screen) return kStandardDpi;
    const double value = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return value > 0 ? value : kStandardDpi;
}
}  // namespace

double TwipsPerPixelX() { return kTwipsPerInch / dpi(true); }
double TwipsPerPixelY() { return kTwipsPerInch / dpi(false); }

}  // namespace lexova::rt
