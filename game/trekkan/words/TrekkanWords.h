#pragma once
// Trekkan's vocabulary and the logic that works on it: the four beginnings, the endings in the
// frame order of the two letter sheets, the word table by ending level, beginning and row, the
// question of four slots drawn from it, the check of a clicked beginning and the list of every
// word the progress report counts against. Nothing here knows about windows or the stage.

#include <array>
#include <string>
#include <vector>

#include "common/RandomSource.h"
#include "trekkan/words/LetterTables.h"

namespace lexova::trekkan {

inline constexpr int kBeginnings = static_cast<int>(kBeginningLetters.size());
inline constexpr int kEndings = static_cast<int>(kEndingLetters.size());
inline constexpr int kLevels = 2;
inline constexpr int kRows = 22;  // room per level and beginning
inline constexpr int kSlots = 4;
inline constexpr int kWordListCapacity = 301;
inline constexpr int kWordWidth = 6;  // each word in wordtext is padded with spaces to this

class TrekkanWords {
  public:
    // Every question is drawn from `random`, which outlives the model.
    explicit TrekkanWords(RandomSource& random);

    // The fixed tables, built in this order when the window loads.
    void endings();
    void Words();
    void testwords();
    void doword(const std::string& a);

    void chooseword();
    // Whether beginning `clicked` completes slot `wordno` with a word not yet made in this game.
    bool accepts(short clicked, short wordno) const;
    // accepts(), and when it does, the word joins madewords.
    bool checkdone(short clicked, short wordno);
    // The frame of ending a within its letter sheet; sets sheet.
    short findlet(const std::string& a);
    void diffopt_Click(short Index) { endinglevel = Index; }

    std::array<std::string, kBeginnings> beginnings;
    std::array<std::string, kEndings> endingtable;
    std::string wordend[kLevels][kBeginnings][kRows];
    std::string wordalso[kLevels][kBeginnings][kRows];
    short wordlast[kLevels][kBeginnings] = {};

    short endinglevel = 0;

    // The current question.
    std::array<std::string, kSlots> slotend;
    std::array<std::string, kSlots> slotbegins;
    std::string drawseq;
    // The words accepted so far in this game, in order. Kept as whole words: "who" must not be
    // found inside "whose".
    std::vector<std::string> madewords;

    std::vector<std::string> wordlist;
    short wordcount = 0;
    std::string wordtext;

    short sheet = 0;

  private:
    // An integer 0 to n, each equally likely.
    short randomUpTo(int n);
    struct Row {
        const char* end;
        const char* also;
    };
    void fillRows(int level, int beginning, std::initializer_list<Row> rows);

    RandomSource& random_;
};

}  // namespace lexova::trekkan
