#pragma once
// One game of a progress file, in the file's own layout: little-endian, no padding, 46 bytes
// (Trekkan) or 60 bytes (Dabbit, with the seven letter-pair flags). Dates are OLE Automation
// dates. The header record of a file is a GameRecord too; only its gamecount means anything.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lexova {

inline constexpr int kTrekkanReclen = 46;
inline constexpr int kDabbitReclen = 60;
inline constexpr int kWordSlotLength = 5;

struct GameRecord {
    double started = 0;
    int16_t wordoption = 0;
    int16_t skill = 0;
    std::array<std::string, 4> words{"     ", "     ", "     ", "     "};  // 5 bytes each
    int16_t errors = 0;
    double finished = 0;
    int16_t gamecount = 0;
    int16_t pauses = 0;
    std::array<int16_t, 7> pairs{};  // Dabbit only: "oo", "ee", "ea", "oi", "ou", "oa", "ai"

    // The header of a new file: every byte zero but gamecount, which the writer sets.
    static GameRecord emptyHeader();

    // Stores word w left-aligned in slot i, padded with spaces (or cut) to 5 characters.
    void setWord(int i, const std::string& w);
    // The word in slot i without the spaces around it; empty for a slot without a word.
    std::string word(int i) const;
    void clearWords();

    // Encodes into exactly reclen bytes (46 or 60).
    std::vector<uint8_t> encode(int reclen) const;
    // Decodes reclen bytes; bytes beyond the 46-byte part are read only for reclen 60.
    static GameRecord decode(const uint8_t* bytes, int reclen);
};

}  // namespace lexova
