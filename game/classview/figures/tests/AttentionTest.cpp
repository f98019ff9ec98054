// The reasons a child needs attention, each rule at its edge.
#include <gtest/gtest.h>

#include "SmallClass.h"

namespace lexova::figures::testing {
namespace {

using records::GameEnd;

// A game on `day` of March at `skill` whose first try at each of the four questions is right
// `right` times out of four.
PlayedGame weekGame(int day, int right, int16_t skill = 0) {
    PlayedGame g{march(day), 60, skill, {}, GameEnd::Stopped, {"that", "chip", "shut", "whip"}, {}};
    for (int slot = 0; slot < 4; ++slot)
        g.choices.push_back({slot, slot < right ? "th" : "wh", slot < right, 20});
    return g;
}

std::vector<std::string> reasons(const std::vector<PlayedGame>& games, int today,
                                 const std::string& note = {}) {
    Pupil p = pupil("Cy", "3", games);
    p.note = note;
    return attentionReasons(vocabulary(GameKind::Trekkan), p, marchDay(today));
}

TEST(Attention, EachRuleAtItsEdge) {
    using Reasons = std::vector<std::string>;
    const std::string quiet = "no game for 10 school days";
    const std::string falling = "first-try accuracy falling 3 weeks running";
    const std::string stuck = "the same skill level for 4 weeks with under half right first time";
    const struct {
        const char* what;
        std::vector<PlayedGame> games;
        int today;
        Reasons expected;
    } cases[] = {
        {"no game at all", {}, 6, {"no game yet"}},
        // A game on Monday the 2nd; ten school days later is Monday the 16th.
        {"nine school days quiet", {weekGame(2, 4)}, 13, {}},
        {"ten school days quiet", {weekGame(2, 4)}, 16, {quiet}},
        {"a weekend is no school day", {weekGame(6, 4)}, 19, {}},
        // Weekly first tries 4, 3, 2, 1 of 4: three falls running.
        {"falling three weeks",
         {weekGame(2, 4), weekGame(9, 3), weekGame(16, 2), weekGame(23, 1)},
         24,
         {falling}},
        {"two falls only",
         {weekGame(2, 4), weekGame(9, 4), weekGame(16, 2), weekGame(23, 1)},
         24,
         {}},
        {"a level week is no fall",
         {weekGame(2, 4), weekGame(9, 3), weekGame(16, 3), weekGame(23, 1)},
         24,
         {}},
        // Four weeks at skill level 1, one in four right first time.
        {"stuck at one level",
         {weekGame(2, 1), weekGame(9, 1), weekGame(16, 1), weekGame(23, 1), weekGame(30, 1)},
         30,
         {stuck}},
        {"stuck but half right",
         {weekGame(2, 2), weekGame(9, 2), weekGame(16, 2), weekGame(23, 2), weekGame(30, 2)},
         30,
         {}},
        {"two levels in the month",
         {weekGame(2, 1), weekGame(9, 1), weekGame(16, 1, 1), weekGame(23, 1), weekGame(30, 1)},
         30,
         {}},
        {"not yet four weeks of games", {weekGame(9, 1), weekGame(16, 1), weekGame(23, 1)}, 30, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(reasons(c.games, c.today), c.expected) << c.what;
    EXPECT_EQ(reasons({weekGame(2, 4)}, 3, "The progress file is damaged"),
              Reasons{"damaged files"});
}

}  // namespace
}  // namespace lexova::figures::testing
