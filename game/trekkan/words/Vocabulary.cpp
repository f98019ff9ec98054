// The fixed tables of Trekkan: beginnings, endings in letter-sheet frame order, and the word table.

#include <algorithm>

#include "trekkan/words/TrekkanWords.h"

namespace lexova::trekkan {

// The order copied here fixes the index used everywhere for a beginning: 0 "th", 1 "ch", 2 "sh", 3
// "wh".
void TrekkanWords::endings() {
    std::copy(kBeginningLetters.begin(), kBeginningLetters.end(), beginnings.begin());
    std::copy(kEndingLetters.begin(), kEndingLetters.end(), endingtable.begin());
}

// A list may hold 1 to kRows rows. wordlast keeps the last index, not the count, so seven rows
// store 6 and loops over the rows run up to and including it.
void TrekkanWords::fillRows(int level, int beginning, std::initializer_list<Row> rows) {
    int k = 0;
    for (const Row& row : rows) {
        wordend[level][beginning][k] = row.end;
        wordalso[level][beginning][k] = row.also;
        ++k;
    }
    wordlast[level][beginning] = static_cast<short>(k - 1);
}

// The second string of a row names the other beginnings that make a word with its ending, two
// letters each, without the list's own. An ending shared by several lists must carry the same set
// in each: "at" is "chwh" under "th", "whth" under "ch" and "chth" under "wh". Otherwise a right
// answer would depend on which list the slot came from.
void TrekkanWords::Words() {
    fillRows(0, 0,
             {{"an", ""},
              {"at", "chwh"},
              {"em", ""},
              {"en", "wh"},
              {"in", "chsh"},
              {"is", ""},
              {"ug", "ch"}});
    fillRows(0, 1,
             {{"at", "whth"},
              {"ap", ""},
              {"in", "thsh"},
              {"ip", "shwh"},
              {"op", "sh"},
              {"ug", "th"},
              {"um", ""}});
    fillRows(0, 2,
             {{"ed", ""}, {"in", "thch"}, {"ip", "chwh"}, {"op", "ch"}, {"ut", ""}, {"y", "whth"}});
    fillRows(0, 3, {{"at", "chth"}, {"en", "th"}, {"ip", "chsh"}, {"y", "thsh"}});

    // Level 1 also uses endings from the first letter sheet: "aw" is index 14, so findlet() gives
    // frame 14 on sheet 0.
    fillRows(1, 0,
             {{"ere", "wh"},
              {"ese", ""},
              {"ose", "chwh"},
              {"ink", "ch"},
              {"ree", ""},
              {"ick", "ch"},
              {"umb", ""},
              {"row", ""},
              {"ump", "ch"},
              {"ing", ""},
              {"ief", "ch"},
              {"ird", ""},
              {"rew", "sh"},
              {"aw", ""}});
    fillRows(1, 1, {{"eat", "wh"}, {"ose", "whth"}, {"ink", "th"}, {"ick", "th"}, {"ain", ""},
                    {"arm", ""},   {"ump", "th"},   {"ill", ""},   {"art", ""},   {"ase", ""},
                    {"eap", ""},   {"eck", ""},     {"eek", ""},   {"est", ""},   {"ild", ""},
                    {"ina", ""},   {"oke", ""},     {"uck", ""},   {"ief", "th"}, {"ew", ""}});
    // This list fills all 22 rows. Row order matters here: "oe" in row 21 shares its code with
    // "ere" in "wh" row 0, so moving either changes which pair is kept apart.
    fillRows(1, 2, {{"own", ""},   {"ame", ""}, {"all", ""}, {"awl", ""}, {"out", ""}, {"one", ""},
                    {"eep", ""},   {"oot", ""}, {"eet", ""}, {"ape", ""}, {"arp", ""}, {"ook", ""},
                    {"rew", "th"}, {"ade", ""}, {"are", ""}, {"ark", ""}, {"elf", ""}, {"ift", ""},
                    {"irt", ""},   {"ock", ""}, {"ort", ""}, {"oe", ""}});
    // "o" stands twice on purpose: "who" is drawn twice as often as the other "wh" words.
    fillRows(1, 3,
             {{"ere", "th"},
              {"ose", "chth"},
              {"eat", "ch"},
              {"ich", ""},
              {"ile", ""},
              {"eel", ""},
              {"isk", ""},
              {"ite", ""},
              {"o", ""},
              {"o", ""}});
}

}  // namespace lexova::trekkan
