#pragma once
// Twips: 1/1440 inch. Window layout is given in twips; the screen's twips per pixel come from
// the screen's logical resolution (15 on a standard 96-dpi screen).

namespace lexova::rt {

double TwipsPerPixelX();
double TwipsPerPixelY();

}  // namespace lexova::rt
