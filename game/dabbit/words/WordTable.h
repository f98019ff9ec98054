#pragma once
// Dabbit's vocabulary: the seven vowel letter pairs, the table of consonant frames that each pair
// completes, the glyph insets of the consonants and the full word list the progress report reads.
// Pure data; built once when the window loads and never changed afterwards.

#include <array>
#include <string>
#include <vector>

namespace lexova::dabbit {

inline constexpr int pairCount = 7;   // "oo", "ee", "ea", "oi", "ou", "oa", "ai"
inline constexpr int entryRoom = 23;  // entries per pair the table has room for

struct WordTable {
    std::array<std::string, pairCount> digs;
    // frames(d, k): first and last consonant; fits(d, k): digits of the pairs that make a word
    // with that frame, ending with d's own digit.
    std::array<std::array<std::string, entryRoom>, pairCount> frames;
    std::array<std::array<std::string, entryRoom>, pairCount> fits;
    std::array<short, pairCount> lastframe{};
};

WordTable wordvars();

// Shift of each consonant glyph a..z toward the gap, so narrow letters stay close to it.
std::array<short, 26> endings();

// Letter index of the first character of s: "a" is 0, "z" is 25.
short findlet(const std::string& s);

struct WordList {
    std::vector<std::string> wordlist;
    short wordcount = 0;
    std::string wordtext;  // every word padded with spaces to six characters

    void doword(const std::string& w);
};

WordList testwords(const WordTable& table);

}  // namespace lexova::dabbit
