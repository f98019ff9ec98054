#pragma once

#include <array>
#include <string_view>

namespace trekkan {

inline constexpr std::array<std::string_view, 4> kBeginnings = {"th", "ch", "sh", "wh"};

// The endings in the order of the frames of the two ending sheets: 0 to 17 on the first,
// 18 to 75 on the second. Some stand twice and are drawn twice.
inline constexpr std::array<std::string_view, 76> kEndings = {
    "an",  "at",  "em",  "en",  "in",  "is",  "ug",  "ap",  "ip",  "op",  "um",  "ed",  "ut",
    "y",   "aw",  "ew",  "oe",  "o",   "ich", "ile", "eel", "isk", "ite", "ere", "ese", "ose",
    "ink", "ree", "ick", "umb", "row", "ump", "ing", "ief", "ird", "rew", "eat", "ose", "ink",
    "ick", "ain", "ump", "ill", "art", "ase", "eap", "eck", "eek", "est", "ild", "ina", "oke",
    "uck", "ief", "arm", "own", "ame", "all", "awl", "out", "one", "eep", "oot", "eet", "ape",
    "arp", "ook", "rew", "ade", "are", "ark", "elf", "ift", "irt", "ock", "ort"};
inline constexpr int kFirstSheetEndings = 18;

}  // namespace trekkan
