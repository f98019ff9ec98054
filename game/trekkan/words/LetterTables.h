#pragma once
// The letters on Trekkan's blocks and letter sheets, shared by the word model and the picture
// generator. Standard library only.

#include <array>
#include <string_view>

namespace lexova::trekkan {

// One block per beginning, in the order the game creates the block sprites.
inline constexpr std::array<std::string_view, 4> kBeginningLetters = {"th", "ch", "sh", "wh"};

// The endings in the order of the frames of the two ending sheets: 0 to 17 on lets1b.gif,
// 18 to 75 on lets2b.gif (its frames 0 to 57). Some stand twice and are drawn twice.
inline constexpr std::array<std::string_view, 76> kEndingLetters = {
    "an",  "at",  "em",  "en",  "in",  "is",  "ug",  "ap",  "ip",  "op",  "um",  "ed",  "ut",
    "y",   "aw",  "ew",  "oe",  "o",   "ich", "ile", "eel", "isk", "ite", "ere", "ese", "ose",
    "ink", "ree", "ick", "umb", "row", "ump", "ing", "ief", "ird", "rew", "eat", "ose", "ink",
    "ick", "ain", "ump", "ill", "art", "ase", "eap", "eck", "eek", "est", "ild", "ina", "oke",
    "uck", "ief", "arm", "own", "ame", "all", "awl", "out", "one", "eep", "oot", "eet", "ape",
    "arp", "ook", "rew", "ade", "are", "ark", "elf", "ift", "irt", "ock", "ort"};
inline constexpr int kFirstSheetEndings = 18;

}  // namespace lexova::trekkan
