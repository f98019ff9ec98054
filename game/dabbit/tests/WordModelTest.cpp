// The vocabulary, the letter-pair boxes, the choice of a game's words and the two word tests.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "LoadedDabbit.h"

namespace lexova::dabbit::testing {
namespace {

const char* const expectedWords =
    "hoof food feed cool coil coal fool feel foil foul foal fail pool peel peal pail tool toil "
    "tail soon seen loop leap boot beet beat bout boat bait hook took teak foot feet feat moon "
    "mean moan main book beak cook look leek leak good goad wool wail poor peer pear pour pair "
    "seem seam need been bean deep keep deed dead seed said heel heal hail seek soak week weak "
    "heed hood head beer bear boar reel real rail lead loud load laid deaf wear boil bail soil "
    "seal sail join gout goat gait coat toad goal loaf soap seep soup pain rain gain paid wait "
    "nail fair fear four";

// Checks the built list in three forms: the separate words, their count, and one string of
// fixed-width cells.
TEST(DabbitVocabulary, WordListHoldsTheHundredAndTwelveWordsInOrder) {
    const WordList list = testwords(wordvars());
    std::vector<std::string> expected;
    std::istringstream in(expectedWords);
    for (std::string w; in >> w;) expected.push_back(w);

    // The last loop reads expected by index up to 111, so a wrong count has to stop the test here.
    ASSERT_EQ(expected.size(), 112u);
    EXPECT_EQ(list.wordlist, expected);
    EXPECT_EQ(list.wordcount, 112);
    ASSERT_EQ(list.wordtext.size(), 112u * 6);
    // A cell is four letters and two spaces, so word i starts at i * 6: "feed", word 2, starts at
    // 12.
    for (int i = 0; i < 112; ++i) EXPECT_EQ(list.wordtext.substr(i * 6, 6), expected[i] + "  ");
}

// A frame is a word's first and last letter, and its fits are the digits of the pairs that
// complete it. For "fl" with "134560", digit 1 is ee and gives feel, 3 gives foil, and the closing
// 0 gives fool. The values in lastframe are the highest valid index, not a count, so loops over a
// pair's entries include it.
TEST(DabbitVocabulary, TableEntriesDecodeAsInTheirWords) {
    const WordTable t = wordvars();
    EXPECT_EQ(t.digs, (std::array<std::string, 7>{"oo", "ee", "ea", "oi", "ou", "oa", "ai"}));
    EXPECT_EQ(t.lastframe, (std::array<short, 7>{18, 17, 6, 5, 3, 11, 13}));
    struct Entry {
        int d, k;
        const char* frame;
        const char* fits;
    };
    for (const Entry& e :
         {Entry{0, 3, "fl", "134560"}, Entry{1, 8, "sd", "61"}, Entry{0, 13, "bk", "20"},
          Entry{2, 0, "ld", "4562"}, Entry{4, 3, "gt", "564"}, Entry{5, 11, "sp", "145"},
          Entry{6, 13, "pr", "01246"}}) {
        EXPECT_EQ(t.frames[e.d][e.k], e.frame) << e.d << "," << e.k;
        EXPECT_EQ(t.fits[e.d][e.k], e.fits) << e.d << "," << e.k;
    }
    // Every entry's fits end with its own pair's digit.
    for (int d = 0; d < pairCount; ++d)
        for (int k = 0; k <= t.lastframe[d]; ++k) EXPECT_EQ(t.fits[d][k].back(), '0' + d);
}

// Letter indices run from 0 for a to 25 for z. A two-letter argument is judged by its first
// letter, so "fl" gives 5, the index of f.
TEST(DabbitVocabulary, InsetsAndLetterIndices) {
    const auto inset = endings();
    EXPECT_EQ(inset[findlet("a")], 4);
    EXPECT_EQ(inset[findlet("i")], 10);
    EXPECT_EQ(inset[findlet("m")], 0);
    EXPECT_EQ(inset[findlet("r")], 8);
    EXPECT_EQ(inset[findlet("w")], 0);
    EXPECT_EQ(inset[findlet("z")], 5);
    EXPECT_EQ(findlet("a"), 0);
    EXPECT_EQ(findlet("z"), 25);
    EXPECT_EQ(findlet("fl"), 5);
}

// The before column is the state with the click already applied, as the handler finds it. In the
// first row box 4 has just made five ticked, so it is cleared again; in the second, unticking box
// 0 left one, so it is ticked again.
TEST(DabbitPairBoxes, KeepBetweenTwoAndFourTicked) {
    struct Case {
        std::array<short, 7> before;
        int clicked;
        std::array<short, 7> after;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 0, 0}, 4, {1, 1, 1, 1, 0, 0, 0}},  // a fifth tick is undone
        {{0, 1, 0, 0, 0, 0, 0}, 0, {1, 1, 0, 0, 0, 0, 0}},  // unticking one of two is undone
        {{1, 1, 1, 0, 0, 0, 0}, 2, {1, 1, 1, 0, 0, 0, 0}},  // three ticked: allowed
        {{1, 1, 1, 1, 0, 0, 0}, 3, {1, 1, 1, 1, 0, 0, 0}},  // four ticked: allowed
        {{1, 0, 0, 0, 0, 0, 1}, 3, {1, 0, 0, 0, 0, 0, 1}},  // two left after unticking: allowed
    };
    for (const Case& c : cases) {
        LoadedGame g;
        // Replaces the four ticks made by loading, so each case starts from its own row.
        g.window.diffopt = c.before;
        g.game.diffopt_Click(c.clicked);
        EXPECT_EQ(g.window.diffopt, c.after) << "clicked " << c.clicked;
        EXPECT_GE(g.game.nodigs(), 2);
        EXPECT_LE(g.game.nodigs(), 4);
    }
}

TEST(DabbitPairBoxes, LoadTicksTheFirstFourPairs) {
    LoadedGame g;
    EXPECT_EQ(g.window.diffopt, (std::array<short, 7>{1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(g.window.shell.running, 0);
    EXPECT_EQ(g.game.state(), kNoGame);
    EXPECT_EQ(g.game.letterpairoption, 0);
}

// Chooses the pairs of one draw: a varied subset of the given size.
std::vector<int> pairsFor(int count, int draw) {
    // Box i takes (draw * (2i + 1) + 3i) % 7. Draw 4 with count 3 gives 4, 1 and 5. Some draws
    // collide: draw 2 gives 2 every time, so the set holds one pair and is filled from 0 upwards
    // to {0, 1, 2}. The result is sorted and free of duplicates, and count must not exceed 7 or
    // the filling would go past the last pair.
    std::vector<int> all{0, 1, 2, 3, 4, 5, 6};
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(all[(draw * (i * 2 + 1) + i * 3) % 7]);
    std::set<int> unique(out.begin(), out.end());
    for (int d = 0; static_cast<int>(unique.size()) < count; ++d) unique.insert(d);
    return {unique.begin(), unique.end()};
}

// Runs 300 seeded games for each permitted number of pairs. Each game is held to the strict rules,
// while the variety of orders and frames is judged over all the games of one count.
TEST(DabbitWordChoice, RungPatternsOverManySeededDraws) {
    for (int count : {2, 3, 4}) {
        std::set<std::string> orders;
        std::set<std::string> frames;
        for (int draw = 0; draw < 300; ++draw) {
            // Each draw gets its own seed, so the games differ from one another yet repeat exactly
            // from run to run.
            LoadedGame g(static_cast<std::uint32_t>(draw * 7919 + count));
            const std::vector<int> pairs = pairsFor(count, draw);
            g.play(pairs);
            const auto& rd = g.game.rungdig;
            // The first count rungs must hold exactly the ticked pairs. As the sets are equal in
            // size, this also proves that no pair comes twice among them.
            std::set<int> own(rd.begin(), rd.begin() + count);
            ASSERT_EQ(own, std::set<int>(pairs.begin(), pairs.end())) << "draw " << draw;
            if (count == 2) {
                // Two pairs alternate up the ladder, so pairs 0 and 5 can give 0, 5, 0, 5 or 5, 0,
                // 5, 0.
                EXPECT_EQ(rd[2], rd[0]);
                EXPECT_EQ(rd[3], rd[1]);
            } else if (count == 3) {
                // With three pairs the fourth rung has to repeat one of them, and any of the three
                // will do.
                EXPECT_TRUE(rd[3] == rd[0] || rd[3] == rd[1] || rd[3] == rd[2]);
            }
            orders.insert(std::to_string(rd[0]) + std::to_string(rd[1]) + std::to_string(rd[2]) +
                          std::to_string(rd[3]));

            std::set<std::string> keys;
            for (int r = 0; r < rungCount; ++r) {
                const std::string frame = g.game.heads[r] + g.game.tails[r];
                keys.insert(frame);
                frames.insert(frame);
                // The rung's frame and fits are an entry of its own pair.
                bool found = false;
                // Frame and fits must match in the same entry, since a right frame with another
                // entry's fits would accept wrong words. The bound is inclusive because lastframe
                // is an index.
                for (int k = 0; k <= g.game.table.lastframe[rd[r]]; ++k)
                    found |= g.game.table.frames[rd[r]][k] == frame &&
                             g.game.table.fits[rd[r]][k] == g.game.rungfits[r];
                EXPECT_TRUE(found) << frame;
            }
            // A set drops duplicates, so four keys mean four different frames, even where two
            // rungs share a pair.
            EXPECT_EQ(keys.size(), 4u) << "a frame is shared between rungs, draw " << draw;
            EXPECT_EQ(g.game.madewords, "");
        }
        // The draws vary: the pairs come in different orders and many frames appear.
        EXPECT_GT(orders.size(), 3u) << count << " pairs";
        EXPECT_GT(frames.size(), 20u) << count << " pairs";
    }
}

// One letter sprite is moved and pasted for the head and then the tail of each rung. The insets
// draw both letters in towards the gap: with an inset of 8 a head lies at 670 + 8 - 31 = 647 and a
// tail at 670 - 8 + 40 = 702.
TEST(DabbitWordChoice, GlyphsArePastedBesideEachGap) {
    LoadedGame g(42);
    g.stage.clear();
    g.play({0, 1, 2, 3});
    const short L = g.game.lettersp;
    std::vector<std::string> expected;
    for (int r = 0; r < rungCount; ++r) {
        const short head = findlet(g.game.heads[r]);
        const short tail = findlet(g.game.tails[r]);
        const std::string h = std::to_string(L) + " " +
                              std::to_string(670 + g.game.letinset[head] - 31) + " " +
                              std::to_string(g.game.rungy[r]) + " " + std::to_string(head);
        const std::string t = std::to_string(L) + " " +
                              std::to_string(670 - g.game.letinset[tail] + 40) + " " +
                              std::to_string(g.game.rungy[r]) + " " + std::to_string(tail);
        expected.insert(expected.end(), {"MoveSprite " + h, "PasteSprite " + h, "MoveSprite " + t,
                                         "PasteSprite " + t});
    }
    // After the last paste the sprite moves to 800, 600, still showing the fourth rung's tail.
    // That makes nine moves against eight pastes.
    expected.push_back("MoveSprite " + std::to_string(L) + " 800 600 " +
                       std::to_string(findlet(g.game.tails[3])));
    // The space after the number keeps sprite 5, for example, from also matching sprite 50.
    std::vector<std::string> glyphCalls =
        g.stage.callsStartingWith("MoveSprite " + std::to_string(L) + " ");
    const auto pastes = g.stage.callsStartingWith("PasteSprite " + std::to_string(L) + " ");
    // Interleave as recorded: take every glyph call from the trace in order.
    std::vector<std::string> recorded;
    for (const std::string& c : g.stage.calls)
        if (c.rfind("MoveSprite " + std::to_string(L) + " ", 0) == 0 ||
            c.rfind("PasteSprite " + std::to_string(L) + " ", 0) == 0)
            recorded.push_back(c);
    // The merged trace proves that each paste directly follows its own move; two separate lists
    // would lose that order.
    EXPECT_EQ(recorded, expected);
    EXPECT_EQ(pastes.size(), 8u);
    EXPECT_EQ(glyphCalls.size(), 9u);
    EXPECT_EQ(g.game.rungy, (std::array<short, 4>{408, 296, 183, 63}));
}

// Play is given one pair and then five, written straight into the boxes so that the click handler
// cannot correct them. The rungs then stay at -1, nothing is pasted, and even the words made
// earlier are left alone.
TEST(DabbitWordChoice, OutsideTheLimitsNothingIsDrawn) {
    for (const std::vector<int>& pairs : {std::vector<int>{3}, std::vector<int>{0, 1, 2, 3, 4}}) {
        LoadedGame g;
        g.game.madewords = "kept";
        g.stage.clear();
        g.play(pairs);
        EXPECT_EQ(g.game.rungdig, (std::array<short, 4>{-1, -1, -1, -1}));
        EXPECT_EQ(g.stage.countOf("PasteSprite"), 0);
        EXPECT_EQ(g.game.madewords, "kept");
    }
}

// Rungs set by hand: f__l (fits 134560), b__k (20), s__d (61), h__d (021).
void setRungs(DabbitGame& g) {
    // Index r of each array describes the same rung. Emptying rungword opens all four rungs, and
    // emptying madewords lets any word be made.
    g.heads = {"f", "b", "s", "h"};
    g.tails = {"l", "k", "d", "d"};
    g.rungfits = {"134560", "20", "61", "021"};
    g.rungword = {"", "", "", ""};
    g.madewords = "";
}

// A rung counts only if it is open, its fits contain the pair's digit, and the word is not yet
// made. With hood done, pair 0 skips rung 3, fails on rung 2 because "61" has no 0, and settles on
// rung 1 with book. The result is -1 when no rung is left.
TEST(DabbitWordTests, TileTestFindsTheHighestOpenRungThatTakesThePair) {
    struct Case {
        short pair;
        std::array<std::string, 4> done;
        std::string made;
        short expected;
    };
    const Case cases[] = {
        {0, {"", "", "", ""}, "", 3},          // oo: fool, book, hood -> highest rung 3
        {0, {"", "", "", "hood"}, "hood", 1},  // rung 3 done: book
        {6, {"", "", "", ""}, "", 2},          // ai: fail, said -> 2
        {3, {"", "", "", ""}, "", 0},          // oi: only foil
        {3, {"", "", "", ""}, "foil", -1},  // foil already made (in a rung of another game state)
        {4, {"foul", "", "", ""}, "foul", -1},  // ou: only rung 0, done
        {2, {"", "", "", ""}, "", 3},           // ea: beak, head -> 3
    };
    for (const Case& c : cases) {
        LoadedGame g;
        setRungs(g.game);
        g.game.rungword = c.done;
        g.game.madewords = c.made;
        // A tile's frame is the number of its pair, so any slot can stand for any pair.
        g.game.tiles[2].frame = c.pair;
        g.game.clicktile = 2;
        EXPECT_EQ(g.game.checkposs(), c.expected) << "pair " << c.pair << " made " << c.made;
    }
}

// A pair may serve again on another rung as long as the word is new: after feel, pair 1 is still
// accepted on rung 3 as heed. An accepted word changes the made words, the rung, the record and
// the count together; a refused one changes none of them.
TEST(DabbitWordTests, RungTestAcceptsOnlyANewWordOfAnOpenRung) {
    struct Case {
        short rung, pair;
        std::string made;
        std::array<std::string, 4> done;
        bool ok;
    };
    const Case cases[] = {
        {0, 1, "", {"", "", "", ""}, true},           // feel
        {1, 2, "", {"", "", "", ""}, true},           // beak: ea accepted on an oo rung
        {1, 1, "", {"", "", "", ""}, false},          // beek: no digit 1
        {0, 1, "feel", {"", "", "", ""}, false},      // feel already made
        {2, 6, "said", {"", "", "said", ""}, false},  // rung already holds a word
        {3, 1, "feel", {"feel", "", "", ""}, true},   // heed
    };
    for (const Case& c : cases) {
        LoadedGame g;
        setRungs(g.game);
        g.game.rungword = c.done;
        g.game.madewords = c.made;
        // Made words are joined without separators and have four letters each, so the length over
        // four is the number done: "feel" gives 1.
        g.game.wordsdone = static_cast<short>(c.made.size() / 4);
        g.game.tiles[5].frame = c.pair;
        g.game.seltile = 5;
        g.game.clickrung = c.rung;
        const std::string w =
            g.game.heads[c.rung] + g.game.table.digs[c.pair] + g.game.tails[c.rung];
        const auto before = g.game.rungword;
        // Taken before the check, which raises wordsdone on success; the new word belongs in the
        // record slot of the old count.
        const short slot = g.game.wordsdone;
        EXPECT_EQ(g.game.checkdone(), c.ok) << w;
        if (c.ok) {
            EXPECT_EQ(g.game.madewords, c.made + w);
            EXPECT_EQ(g.game.rungword[c.rung], w);
            EXPECT_EQ(g.window.gamerec.word(slot), w);
            EXPECT_EQ(g.game.wordsdone, slot + 1);
        } else {
            EXPECT_EQ(g.game.madewords, c.made);
            EXPECT_EQ(g.game.rungword, before);
            // The case sets its earlier words only in the game, not in the record, so this slot
            // was empty before and has to stay so.
            EXPECT_EQ(g.window.gamerec.word(slot), "");
            EXPECT_EQ(g.game.wordsdone, slot);
        }
    }
}

}  // namespace
}  // namespace lexova::dabbit::testing
