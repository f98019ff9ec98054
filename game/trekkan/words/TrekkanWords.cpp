/*
 * Builds the word list from the fixed tables, draws questions of four slots and checks the
 * beginnings clicked for them. The constructor fills the tables first, because testwords() reads
 * them. chooseword() then sets the slots and empties madewords, which checkdone() fills as words
 * are accepted.
 */
#include "trekkan/words/TrekkanWords.h"

#include <algorithm>

namespace lexova::trekkan {

TrekkanWords::TrekkanWords(RandomSource& random) : random_(random) {
    endings();
    Words();
    testwords();
}

void TrekkanWords::testwords() {
    wordlist.clear();
    wordtext.clear();
    wordcount = 0;
    for (int d = 0; d < kLevels; ++d) {
        for (int j = 0; j < kBeginnings; ++j) {
            for (int k = 0; k <= wordlast[d][j]; ++k) {
                doword(beginnings[j] + wordend[d][j][k]);
                const std::string& also = wordalso[d][j][k];
                for (std::size_t c = 0; c + 1 < also.size(); c += 2) {
                    doword(also.substr(c, 2) + wordend[d][j][k]);
                }
            }
        }
    }
}

// A repeated word is dropped, so "that", reached from the "th", "ch" and "wh" rows, is listed
// once. A word may have at most kWordWidth letters, as the padding length is unsigned.
void TrekkanWords::doword(const std::string& a) {
    if (std::find(wordlist.begin(), wordlist.end(), a) != wordlist.end()) return;
    if (wordcount >= kWordListCapacity) return;
    wordtext += a + std::string(kWordWidth - a.size(), ' ');
    wordlist.push_back(a);
    ++wordcount;
}

// Rnd() stays below 1, so n = 6 gives 0 to 6 and never 7.
short TrekkanWords::randomUpTo(int n) { return static_cast<short>(random_.Rnd() * (n + 1)); }

void TrekkanWords::chooseword() {
    const int d = endinglevel;
    // One refused order discards the whole question, rows included.
    do {
        drawseq.clear();
        std::string usedcodes;
        for (int i = 0; i < kSlots; ++i) {
            slotbegins[i].clear();
            short j;
            do {
                j = randomUpTo(kBeginnings - 1);
            } while (drawseq.find(static_cast<char>('0' + j)) != std::string::npos);
            drawseq += static_cast<char>('0' + j);
            // Rows are remembered by a code that two beginnings share only for "sh" row 21 and
            // "wh" row 0, so those two never stand in one question.
            short b;
            char code;
            do {
                b = randomUpTo(wordlast[d][j]);
                // "sh" row 21 gives 2 * 21 + 20 + 21 = 83, and "wh" row 0 gives 3 * 21 + 20 + 0 =
                // 83. On a clash only the row is drawn again; the beginning stays.
                code = static_cast<char>(j * 21 + 20 + b);
            } while (usedcodes.find(code) != std::string::npos);
            usedcodes += code;
            slotbegins[i] = wordalso[d][j][b] + beginnings[j];
            slotend[i] = wordend[d][j][b];
        }
    } while (drawseq == "3210");
    madewords.clear();
}

// Both indexes must be 0 to 3. Beginnings are two letters and none starts with "h", so the search
// cannot match across two neighbours in "chwhth".
bool TrekkanWords::accepts(short clicked, short wordno) const {
    const std::string w = beginnings[clicked] + slotend[wordno];
    return slotbegins[wordno].find(beginnings[clicked]) != std::string::npos &&
           std::find(madewords.begin(), madewords.end(), w) == madewords.end();
}

bool TrekkanWords::checkdone(short clicked, short wordno) {
    if (!accepts(clicked, wordno)) return false;
    madewords.push_back(beginnings[clicked] + slotend[wordno]);
    return true;
}

// The first match wins: "ose" stands at 25 and 37 and gives frame 7 of sheet 1. An unknown ending
// gives index 76, hence frame 58, one past the last.
short TrekkanWords::findlet(const std::string& a) {
    const auto found = std::find(endingtable.begin(), endingtable.end(), a);
    const int n = static_cast<int>(found - endingtable.begin());
    if (n >= kFirstSheetEndings) {
        sheet = 1;
        return static_cast<short>(n - kFirstSheetEndings);
    }
    sheet = 0;
    return static_cast<short>(n);
}

}  // namespace lexova::trekkan
