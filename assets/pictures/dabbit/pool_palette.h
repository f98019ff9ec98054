/*
 * Names the colours as compile-time RGB constants and declares the accessor for the palette made
 * from them. The drawing code uses the constants directly, while palette() passes them to the
 * builder, so a colour added here must also be added there to get an entry of its own.
 */
#pragma once

#include "palette.h"  // picgen

namespace dabbit {

// The colours the pool scene and its sprites are drawn with. Every picture of the game is
// quantised to the one palette built from them.
namespace colour {
// Marks clear pixels in the sprites, such as row 0 of the pool-top sheet. No drawing colour below
// may have this value, or its pixels would count as clear.
inline constexpr picgen::Rgb key{255, 0, 255};
inline constexpr picgen::Rgb outline{44, 34, 60};
inline constexpr picgen::Rgb white{255, 255, 255};
inline constexpr picgen::Rgb skin{250, 204, 166};
inline constexpr picgen::Rgb skinShade{226, 166, 128};
inline constexpr picgen::Rgb cheek{244, 150, 140};
inline constexpr picgen::Rgb hair{126, 72, 34};
inline constexpr picgen::Rgb hairLight{168, 106, 52};
inline constexpr picgen::Rgb shirt{255, 204, 40};
inline constexpr picgen::Rgb shirtShade{232, 160, 24};
inline constexpr picgen::Rgb trunks{222, 48, 52};
inline constexpr picgen::Rgb trunksShade{168, 28, 40};
inline constexpr picgen::Rgb eye{32, 28, 44};
inline constexpr picgen::Rgb mouth{176, 40, 56};
inline constexpr picgen::Rgb tongue{246, 120, 130};
// skyTop and skyLow are the ends of both the gradient in drawSky and the sky ramp in the palette,
// so a change here moves the two together.
inline constexpr picgen::Rgb skyTop{96, 170, 236};
inline constexpr picgen::Rgb skyLow{196, 234, 255};
// Equal to white, so the two cannot be told apart once a picture is quantised.
inline constexpr picgen::Rgb cloud{255, 255, 255};
inline constexpr picgen::Rgb cloudShade{214, 232, 248};
inline constexpr picgen::Rgb hillFar{150, 204, 120};
// Also the light spot on the tree crowns, so it has to stand out against leaf.
inline constexpr picgen::Rgb hill{100, 176, 78};
// Fills the tree crowns and also outlines the far hills; leafDark does the same for the hedge and
// the nearer hills.
inline constexpr picgen::Rgb leaf{64, 150, 64};
inline constexpr picgen::Rgb leafDark{40, 112, 52};
inline constexpr picgen::Rgb trunkWood{140, 92, 52};
inline constexpr picgen::Rgb deck{240, 210, 164};
inline constexpr picgen::Rgb deckShade{222, 186, 136};
inline constexpr picgen::Rgb grout{204, 166, 120};
inline constexpr picgen::Rgb coping{252, 246, 230};
inline constexpr picgen::Rgb copingShade{214, 204, 182};
// The far edge of the water has this colour and the near edge has waterLight.
inline constexpr picgen::Rgb waterDeep{38, 124, 204};
inline constexpr picgen::Rgb waterLight{110, 206, 238};
inline constexpr picgen::Rgb waterWall{28, 96, 170};
inline constexpr picgen::Rgb ripple{206, 244, 255};
inline constexpr picgen::Rgb metal{206, 212, 224};
inline constexpr picgen::Rgb metalShade{150, 160, 180};
inline constexpr picgen::Rgb board{44, 112, 214};
inline constexpr picgen::Rgb boardTop{236, 244, 255};
inline constexpr picgen::Rgb boardShade{28, 76, 160};
inline constexpr picgen::Rgb plate{255, 244, 204};
inline constexpr picgen::Rgb plateEdge{206, 150, 70};
inline constexpr picgen::Rgb slot{255, 253, 240};
inline constexpr picgen::Rgb slotLine{214, 178, 120};
inline constexpr picgen::Rgb consonant{28, 52, 128};
inline constexpr picgen::Rgb vowel{214, 36, 40};
inline constexpr picgen::Rgb tile{255, 220, 96};
inline constexpr picgen::Rgb tileShade{236, 164, 44};
inline constexpr picgen::Rgb tileLight{255, 238, 160};
inline constexpr picgen::Rgb question{255, 136, 0};
inline constexpr picgen::Rgb questionLight{255, 214, 80};
inline constexpr picgen::Rgb dolphin{98, 168, 228};
inline constexpr picgen::Rgb dolphinShade{66, 128, 196};
inline constexpr picgen::Rgb belly{226, 238, 248};
inline constexpr picgen::Rgb foam{236, 250, 255};
inline constexpr picgen::Rgb spray{164, 224, 248};
inline constexpr picgen::Rgb flower{246, 110, 160};
inline constexpr picgen::Rgb flowerYellow{255, 230, 90};
inline constexpr picgen::Rgb umbrella{250, 84, 72};
}  // namespace colour

// Built once; the same table goes into every GIF of the game.
const picgen::Palette& palette();

}  // namespace dabbit
