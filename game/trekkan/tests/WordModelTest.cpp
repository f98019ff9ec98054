// The word model: the word list, findlet, checkdone and the draw of a question.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "trekkan/words/TrekkanWords.h"

namespace lexova::trekkan {
namespace {

// A random source for the tests that draw nothing, or whose draws the seed fixes.
struct SeededWords {
    explicit SeededWords(std::uint32_t seed) : random([seed] { return seed; }) {}
    RandomSource random;
    TrekkanWords words{random};
};

// The numbers seed `seed` hands out, each scaled to the range of the draw it serves: Int(Rnd * n)
// for each n listed, as the word model draws a beginning (n = 4) or a row (n = rows in the list).
std::vector<int> drawsOf(std::uint32_t seed, const std::vector<int>& ranges) {
    RandomSource random([seed] { return seed; });
    std::vector<int> draws;
    for (int n : ranges) draws.push_back(random.below(n));
    return draws;
}

std::vector<std::string> split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(TrekkanWordList, HoldsTheNinetyWordsInTableOrder) {
    const std::vector<std::string> expected = split(
        "than that chat what them then when thin chin shin this thug chug chap chip ship whip "
        "chop shop chum shed shut shy why thy "
        "there where these those chose whose think chink three thick chick thumb throw thump "
        "chump thing thief chief third threw shrew thaw cheat wheat chain charm chill chart "
        "chase cheap check cheek chest child china choke chuck chew shown shame shall shawl "
        "shout shone sheep shoot sheet shape sharp shook shade share shark shelf shift shirt "
        "shock short shoe which while wheel whisk white who");
    ASSERT_EQ(expected.size(), 90u);
    SeededWords seeded(1);
    TrekkanWords& words = seeded.words;
    EXPECT_EQ(words.wordcount, 90);
    EXPECT_EQ(words.wordlist, expected);
}

TEST(TrekkanWordList, WordTextPadsEveryWordToSixCharacters) {
    SeededWords seeded(1);
    TrekkanWords& words = seeded.words;
    ASSERT_EQ(words.wordtext.size(), 540u);
    for (int n = 0; n < words.wordcount; ++n) {
        std::string padded = words.wordlist[n];
        padded.resize(6, ' ');
        EXPECT_EQ(words.wordtext.substr(6 * n, 6), padded) << "word " << n;
    }
    const auto shy = std::find(words.wordlist.begin(), words.wordlist.end(), "shy");
    ASSERT_NE(shy, words.wordlist.end());
    EXPECT_EQ(words.wordtext.substr(6 * (shy - words.wordlist.begin()), 6), "shy   ");
    // The report finds a word by the word followed by a space.
    EXPECT_EQ(words.wordtext.find("thin "), 6u * 7);
}

TEST(TrekkanWordList, DowordKeepsEachWordOnce) {
    SeededWords seeded(1);
    TrekkanWords& words = seeded.words;
    words.doword("that");
    words.doword("zzz");
    EXPECT_EQ(words.wordcount, 91);
    EXPECT_EQ(words.wordtext.size(), 546u);
    EXPECT_EQ(words.wordtext.substr(540), "zzz   ");
}

TEST(TrekkanFindlet, GivesSheetAndFrame) {
    struct Case {
        const char* ending;
        short frame;
        short sheet;
    };
    const Case cases[] = {
        {"an", 0, 0},   {"y", 13, 0},   {"o", 17, 0},   {"ich", 0, 1},
        {"ose", 7, 1},  {"ink", 8, 1},  {"rew", 17, 1}, {"eat", 18, 1},
        {"ief", 15, 1}, {"ort", 57, 1}, {"xyz", 58, 1},  // not in the table: index 76
    };
    SeededWords seeded(1);
    TrekkanWords& words = seeded.words;
    for (const Case& c : cases) {
        words.sheet = -1;
        EXPECT_EQ(words.findlet(c.ending), c.frame) << c.ending;
        EXPECT_EQ(words.sheet, c.sheet) << c.ending;
    }
}

TEST(TrekkanFindlet, FindsEveryEndingOfTheWordTable) {
    SeededWords seeded(1);
    TrekkanWords& words = seeded.words;
    for (int d = 0; d < kLevels; ++d) {
        for (int j = 0; j < kBeginnings; ++j) {
            for (int k = 0; k <= words.wordlast[d][j]; ++k) {
                const short f = words.findlet(words.wordend[d][j][k]);
                const int index = f + (words.sheet == 1 ? kFirstSheetEndings : 0);
                ASSERT_LT(index, kEndings) << words.wordend[d][j][k];
                EXPECT_EQ(words.endingtable[index], words.wordend[d][j][k]);
            }
        }
    }
}

TEST(TrekkanWordTable, SharedEndingsCarryTheSameBeginningsInEveryRow) {
    SeededWords seeded(1);
    TrekkanWords& words = seeded.words;
    for (int d = 0; d < kLevels; ++d) {
        std::map<std::string, std::set<std::string>> beginningsOf;
        for (int j = 0; j < kBeginnings; ++j) {
            for (int k = 0; k <= words.wordlast[d][j]; ++k) {
                std::set<std::string> set{words.beginnings[j]};
                const std::string& also = words.wordalso[d][j][k];
                ASSERT_EQ(also.find(words.beginnings[j]), std::string::npos);
                for (std::size_t c = 0; c < also.size(); c += 2) set.insert(also.substr(c, 2));
                const std::string& end = words.wordend[d][j][k];
                if (beginningsOf.count(end)) {
                    EXPECT_EQ(beginningsOf[end], set) << "level " << d << " ending " << end;
                }
                beginningsOf[end] = set;
            }
        }
    }
}

class TrekkanCheckdone : public ::testing::Test {
  protected:
    TrekkanCheckdone() {
        // Two slots with the same ending, as a draw from the "th" and the "ch" lists gives.
        words.slotend = {"at", "at", "in", "y"};
        words.slotbegins = {"chwhth", "whthch", "thchsh", "whthsh"};
        words.madewords.clear();
    }
    SeededWords seeded{1};
    TrekkanWords& words = seeded.words;
};

TEST_F(TrekkanCheckdone, AcceptsEachWordOncePerGame) {
    struct Step {
        short clicked;
        short wordno;
        bool accepted;
        const char* madewords;  // afterwards, separated by spaces
    };
    struct Question {
        const char* what;
        std::array<std::string, kSlots> slotend;
        std::array<std::string, kSlots> slotbegins;
        std::vector<Step> steps;
    };
    const Question questions[] = {
        {"two slots ending in \"at\"",
         {"at", "at", "in", "y"},
         {"chwhth", "whthch", "thchsh", "whthsh"},
         {
             {2, 0, false, ""},                  // "shat": not a word
             {0, 0, true, "that"},               // "that"
             {0, 1, false, "that"},              // "that" again, for the second "at"
             {1, 1, true, "that chat"},          // "chat"
             {3, 2, false, "that chat"},         // "whin"
             {2, 2, true, "that chat shin"},     // "shin"
             {1, 3, false, "that chat shin"},    // "chy"
             {3, 3, true, "that chat shin why"}  // "why"
         }},
        {"\"who\" after \"whose\"",
         {"ose", "o", "ere", "own"},
         {"whthch", "wh", "whth", "sh"},
         {
             {3, 0, true, "whose"},                  // "whose"
             {3, 1, true, "whose who"},              // "who" is not part of "whose"
             {3, 2, true, "whose who where"},        // "where"
             {2, 3, true, "whose who where shown"},  // "shown"
         }},
        {"\"whose\" after \"who\"",
         {"o", "ose", "ick", "rew"},
         {"wh", "chwhth", "thch", "thsh"},
         {
             {3, 0, true, "who"},
             {3, 1, true, "who whose"},
             {1, 2, true, "who whose chick"},
             {2, 3, true, "who whose chick shrew"},
         }},
    };
    for (const Question& q : questions) {
        words.slotend = q.slotend;
        words.slotbegins = q.slotbegins;
        words.madewords.clear();
        for (const Step& s : q.steps) {
            EXPECT_EQ(words.accepts(s.clicked, s.wordno), s.accepted)
                << q.what << ": " << s.clicked << " in slot " << s.wordno;
            EXPECT_EQ(words.checkdone(s.clicked, s.wordno), s.accepted)
                << q.what << ": " << s.clicked << " in slot " << s.wordno;
            EXPECT_EQ(words.madewords, split(s.madewords)) << q.what;
        }
    }
}

TEST_F(TrekkanCheckdone, AtAcceptsThChWhFromEveryListAtLevelZero) {
    for (int j : {0, 1, 3}) {
        for (int k = 0; k <= words.wordlast[0][j]; ++k) {
            if (words.wordend[0][j][k] != "at") continue;
            words.slotend[0] = "at";
            words.slotbegins[0] = words.wordalso[0][j][k] + words.beginnings[j];
            for (short clicked = 0; clicked < 4; ++clicked) {
                words.madewords.clear();
                EXPECT_EQ(words.checkdone(clicked, 0), clicked != 2)
                    << "list " << j << " beginning " << clicked;
            }
        }
    }
}

TEST(TrekkanChooseword, DrawsAgainWhenTheOrderIsWhShChTh) {
    // Level 0 has 7 "th", 7 "ch", 6 "sh" and 4 "wh" rows. Seed 1491 draws wh row 1, sh row 4,
    // ch row 5, th row 0: the order 3 2 1 0, refused. Then th row 2, ch row 6, sh row 2, wh row 2.
    ASSERT_EQ(drawsOf(1491, {4, 4, 4, 6, 4, 7, 4, 7, 4, 7, 4, 7, 4, 6, 4, 4}),
              (std::vector<int>{3, 1, 2, 4, 1, 5, 0, 0, 0, 2, 1, 6, 2, 2, 3, 2}));
    SeededWords seeded(1491);
    TrekkanWords& words = seeded.words;
    words.madewords = {"that"};
    words.chooseword();
    EXPECT_EQ(words.drawseq, "0123");
    EXPECT_EQ(words.slotend, (std::array<std::string, 4>{"em", "um", "ip", "ip"}));
    EXPECT_EQ(words.slotbegins, (std::array<std::string, 4>{"th", "ch", "chwhsh", "chshwh"}));
    EXPECT_TRUE(words.madewords.empty());
}

TEST(TrekkanChooseword, ShRow21AndWhRow0ShutEachOtherOut) {
    // Level 1 has 14 "th", 20 "ch", 22 "sh" and 10 "wh" rows.
    struct Case {
        std::uint32_t seed;
        std::vector<int> ranges;
        std::vector<int> draws;
        const char* drawseq;
        std::array<std::string, 4> slotend;
        std::array<std::string, 4> slotbegins;
    };
    const Case cases[] = {
        // "wh" row 0 first; "sh" draws row 21, refused, then row 11. A beginning that is
        // already used is drawn again too ("sh" before "ch").
        {2604,
         {4, 10, 4, 22, 22, 4, 14, 4, 4, 20},
         {3, 0, 2, 21, 11, 0, 9, 2, 1, 3},
         "3201",
         {"ere", "ook", "ing", "ick"},
         {"thwh", "sh", "th", "thch"}},
        // "sh" row 21 first; "wh" draws row 0, refused, then row 3.
        {3258,
         {4, 22, 4, 10, 10, 4, 14, 4, 4, 20},
         {2, 21, 3, 0, 3, 0, 9, 3, 1, 7},
         "2301",
         {"oe", "ich", "ing", "ill"},
         {"sh", "wh", "th", "ch"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(drawsOf(c.seed, c.ranges), c.draws) << "seed " << c.seed;
        SeededWords seeded(c.seed);
        TrekkanWords& words = seeded.words;
        words.diffopt_Click(1);
        words.chooseword();
        EXPECT_EQ(words.drawseq, c.drawseq);
        EXPECT_EQ(words.slotend, c.slotend);
        EXPECT_EQ(words.slotbegins, c.slotbegins);
    }
}

// Many seeded draws: the invariants of every question, and rows drawn uniformly. The bound on
// the chi-square statistic lies far above anything a fair draw reaches (its chance of being
// passed is below one in a million), yet a row never drawn or drawn twice as often breaks it.
TEST(TrekkanChooseword, SeededDrawsKeepTheRulesAndDrawRowsUniformly) {
    constexpr int kDraws = 20000;
    SeededWords seeded(977u);
    TrekkanWords& words = seeded.words;
    for (short level = 0; level < kLevels; ++level) {
        words.diffopt_Click(level);
        std::map<std::string, int> orders;
        std::vector<std::vector<int>> rowCounts(kBeginnings);
        for (int j = 0; j < kBeginnings; ++j) rowCounts[j].assign(words.wordlast[level][j] + 1, 0);

        for (int draw = 0; draw < kDraws; ++draw) {
            words.madewords = {"that"};
            words.chooseword();
            ASSERT_TRUE(words.madewords.empty());
            std::string sorted = words.drawseq;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted, "0123") << words.drawseq;
            ASSERT_NE(words.drawseq, "3210");
            ++orders[words.drawseq];

            std::array<int, kBeginnings> rowOf{};
            for (int i = 0; i < kSlots; ++i) {
                const int j = words.drawseq[i] - '0';
                // The slot is one row of its beginning's list.
                int row = -1;
                for (int k = 0; k <= words.wordlast[level][j]; ++k) {
                    if (words.wordend[level][j][k] == words.slotend[i] &&
                        words.wordalso[level][j][k] + words.beginnings[j] == words.slotbegins[i]) {
                        row = k;
                    }
                }
                ASSERT_GE(row, 0) << words.slotend[i] << " / " << words.slotbegins[i];
                // "who" stands in two rows; count it by a fair coin between them.
                if (level == 1 && j == 3 && words.slotend[i] == "o") row = 8 + (draw & 1);
                rowOf[j] = row;
                ++rowCounts[j][row];
            }
            if (level == 1) {
                ASSERT_FALSE(rowOf[2] == 21 && rowOf[3] == 0);
            }
        }

        EXPECT_EQ(orders.size(), 23u) << "every order of the four beginnings but one";
        for (int j = 0; j < kBeginnings; ++j) {
            // At level 1 the collision rule bends the "sh" and "wh" rows slightly.
            if (level == 1 && j >= 2) continue;
            const int rows = static_cast<int>(rowCounts[j].size());
            const double expected = static_cast<double>(kDraws) / rows;
            double chi2 = 0;
            for (int count : rowCounts[j])
                chi2 += (count - expected) * (count - expected) / expected;
            const double df = rows - 1;
            EXPECT_LT(chi2, df + 10 * std::sqrt(2 * df) + 10)
                << "level " << level << " beginning " << j;
        }
        // The bent lists still draw every row.
        for (int j = 0; j < kBeginnings; ++j) {
            for (int count : rowCounts[j]) EXPECT_GT(count, 0);
        }
    }
}

// A child who knows every word can finish every question drawn, slot by slot, whatever the
// order of its slots ("whose" before "who" among them).
TEST(TrekkanChooseword, EverySeededQuestionCanBeAnsweredInSlotOrder) {
    SeededWords seeded(4021u);
    TrekkanWords& words = seeded.words;
    for (short level = 0; level < kLevels; ++level) {
        words.diffopt_Click(level);
        for (int draw = 0; draw < 5000; ++draw) {
            words.chooseword();
            for (short slot = 0; slot < kSlots; ++slot) {
                std::vector<short> right;
                for (short j = 0; j < kBeginnings; ++j)
                    if (words.accepts(j, slot)) right.push_back(j);
                ASSERT_FALSE(right.empty())
                    << "level " << level << ", slot " << slot << " \"" << words.slotend[slot]
                    << "\" after " << ::testing::PrintToString(words.madewords);
                // Children pick different right answers where there are several.
                ASSERT_TRUE(words.checkdone(right[(draw + slot) % right.size()], slot));
            }
        }
    }
}

// The source every question is drawn from: numbers in [0, 1), whole numbers below n, and the
// same numbers again from the same seed.
TEST(TrekkanRandomSource, DrawsStayInRangeAndRepeatForASeed) {
    RandomSource random([] { return 77u; });
    RandomSource again([] { return 77u; });
    for (int i = 0; i < 1000; ++i) {
        const double r = random.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ASSERT_EQ(again.Rnd(), r);
    }
    for (const int n : {1, 4, 22}) {
        for (int i = 0; i < 1000; ++i) {
            const int k = random.below(n);
            ASSERT_GE(k, 0) << n;
            ASSERT_LT(k, n) << n;
        }
    }
}

TEST(TrekkanOptions, DiffoptSetsTheEndingLevel) {
    SeededWords seeded(1);
    TrekkanWords& words = seeded.words;
    words.diffopt_Click(1);
    EXPECT_EQ(words.endinglevel, 1);
    words.diffopt_Click(0);
    EXPECT_EQ(words.endinglevel, 0);
}

}  // namespace
}  // namespace lexova::trekkan
