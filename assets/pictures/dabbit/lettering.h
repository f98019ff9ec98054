#pragma once

#include <array>
#include <memory>
#include <string>

#include "sheet.h"

namespace dabbit {

// The seven letter pairs, in the order the game numbers them.
inline const std::array<std::string, 7> kLetterPairs{"oo", "ee", "ea", "oi", "ou", "oa", "ai"};

// The game shifts each consonant glyph toward the gap by this many pixels (a..z).
inline constexpr std::array<int, 26> kLetterInset{4, 5, 6, 4, 4, 7, 4, 5, 10, 10, 6, 10, 0,
                                                  5, 4, 5, 4, 8, 6, 7, 5, 5,  0,  5, 5,  5};

// Consonant glyphs a..z, 26 x 39, centred so that the game's per-letter insets close them up
// to the gap; baseline shared with the pairs set into the gap.
std::unique_ptr<picgen::Sheet> alphabetSheet();
// The letter-pair tiles as they lie on the deck (frame = pair).
std::unique_ptr<picgen::Sheet> tileSheet();
// The pair as set into a word: plate-coloured, covering the gap marker, vowels in red.
std::unique_ptr<picgen::Sheet> placedPairSheet();
// The question mark over an open gap: frames 0 and 1 blink, 2 is the plain mark.
std::unique_ptr<picgen::Sheet> questionSheet();

}  // namespace dabbit
