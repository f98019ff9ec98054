#pragma once
// A small Trekkan class in memory: Ann's four games (won, lost on time, stopped, and an older
// one without a detail line) and Ben, who has not played. Every figure the tests expect is
// worked out by hand from these games in the comments of the tests.

#include "ClassFigures.h"
#include "runtime/OleCalendar.h"

namespace lexova::figures::testing {

// A day of March 2026 at a time.
inline double march(int day, int hour = 9, int minute = 0) {
    return plain::oleDate({2026, 3, day, hour, minute, 0, 0});
}

inline long long marchDay(int day) { return dayOf(march(day, 12)); }

struct PlayedGame {
    double started;
    int seconds;
    int16_t skill;
    std::vector<std::string> words;
    std::optional<records::GameEnd> end;  // none: no detail line
    std::array<std::string, 4> offered;
    std::vector<records::Choice> choices;
};

inline Pupil pupil(const std::string& name, const std::string& number,
                   const std::vector<PlayedGame>& games) {
    Pupil p{name, number, {}, {}, {}};
    for (const PlayedGame& g : games) {
        GameRecord r;
        r.started = g.started;
        r.finished = g.started + g.seconds / 86400.0;
        r.skill = g.skill;
        for (size_t i = 0; i < g.words.size(); ++i) r.setWord(int(i), g.words[i]);
        std::optional<records::GameDetail> detail;
        if (g.end) {
            detail =
                records::GameDetail{static_cast<long long>(p.games.size()) + 1,
                                    records::startText(r.started), *g.end, g.offered, g.choices};
            for (const records::Choice& c : g.choices) r.errors = int16_t(r.errors + !c.right);
        }
        p.games.push_back(r);
        p.details.push_back(detail);
    }
    return p;
}

inline Pupil ann() {
    using records::GameEnd;
    return pupil("Ann", "1",
                 {
                     {march(2),
                      60,
                      0,
                      {"that", "chip", "shut", "whip"},
                      GameEnd::Won,
                      {"that", "chip", "shut", "whip"},
                      {{0, "th", true, 30},
                       {1, "sh", false, 20},
                       {1, "ch", true, 40},
                       {2, "sh", true, 10},
                       {3, "wh", true, 20}}},
                     {march(3),
                      320,
                      1,
                      {"thin", "chop"},
                      GameEnd::Lost,
                      {"thin", "chop", "shed", "when"},
                      {{0, "ch", false, 50},
                       {0, "th", true, 30},
                       {1, "sh", false, 40},
                       {1, "ch", true, 10}}},
                     {march(9),
                      30,
                      0,
                      {"than"},
                      GameEnd::Stopped,
                      {"than", "chat", "ship", "what"},
                      {{0, "th", true, 25}}},
                     {march(10), 40, 0, {"that"}, std::nullopt, {}, {}},
                 });
}

inline ClassGames smallClass() {
    ClassGames c;
    c.kind = GameKind::Trekkan;
    c.players = {ann(), pupil("Ben", "2", {})};
    return c;
}

}  // namespace lexova::figures::testing
