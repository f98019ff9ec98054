#pragma once

#include "palette.h"

namespace trekkan {

// The colours the Trekkan art is drawn with; the palette holds each with its shades.
namespace colour {
inline constexpr picgen::Rgb key{255, 0, 255};
inline constexpr picgen::Rgb outline{45, 30, 22};
inline constexpr picgen::Rgb white{255, 255, 255};
inline constexpr picgen::Rgb skyTop{58, 128, 210};
inline constexpr picgen::Rgb skyHorizon{196, 228, 246};
inline constexpr picgen::Rgb sandLight{248, 222, 160};
inline constexpr picgen::Rgb sandDark{214, 160, 88};
inline constexpr picgen::Rgb stone{222, 190, 132};
inline constexpr picgen::Rgb stoneDark{150, 112, 70};
inline constexpr picgen::Rgb pyramid{232, 196, 128};
inline constexpr picgen::Rgb skin{198, 134, 88};
inline constexpr picgen::Rgb hair{50, 34, 26};
inline constexpr picgen::Rgb shirt{250, 196, 40};
inline constexpr picgen::Rgb shorts{44, 104, 200};
inline constexpr picgen::Rgb shoe{208, 52, 44};
inline constexpr picgen::Rgb camel{206, 150, 86};
inline constexpr picgen::Rgb saddle{178, 40, 52};
inline constexpr picgen::Rgb rope{196, 150, 84};
inline constexpr picgen::Rgb wood{136, 86, 46};
inline constexpr picgen::Rgb leaf{72, 160, 60};
inline constexpr picgen::Rgb trunk{150, 104, 60};
inline constexpr picgen::Rgb climberShirt{226, 70, 60};
inline constexpr picgen::Rgb climberTrousers{90, 74, 150};
inline constexpr picgen::Rgb red{222, 58, 50};
inline constexpr picgen::Rgb blue{40, 110, 214};
inline constexpr picgen::Rgb green{46, 160, 70};
inline constexpr picgen::Rgb orange{240, 140, 30};
inline constexpr picgen::Rgb purple{130, 70, 180};
inline constexpr picgen::Rgb metal{150, 156, 168};
}  // namespace colour

// Index of the key colour in the Trekkan palette.
inline constexpr std::uint8_t kKeyIndex = 0;

// The one palette of every Trekkan picture.
const picgen::Palette& palette();

}  // namespace trekkan
