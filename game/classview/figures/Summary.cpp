// The class table's line of a child and the child's row of the children × sounds grid.
#include <algorithm>
#include <array>

#include "ClassFigures.h"
#include "runtime/OleCalendar.h"

namespace lexova::figures {

namespace {
// Records hold levels 0 to 4; the summary reports them as 1 to 5.
constexpr int kSkillLevels = 5;
}  // namespace

// Walks the games once, taking results, words and time from every game, but errors and first tries
// only from those with a detail. With no games, everything but the count keeps its default.
Summary summarize(const Vocabulary& vocabulary, const Pupil& pupil) {
    Summary s;
    s.gamesPlayed = static_cast<int>(pupil.games.size());
    if (pupil.games.empty()) return s;
    // Taken by position, not by comparing dates, so the games must be in order of play.
    s.firstPlayed = pupil.games.front().started;
    s.lastPlayed = pupil.games.back().started;

    const std::vector<int> tally = wordTally(vocabulary, pupil);
    s.distinctWords = int(std::count_if(tally.begin(), tally.end(), [](int n) { return n > 0; }));
    // Whole-number division drops the fraction: 7 of 90 words is 700 / 90, shown as 7. An empty
    // list gives 0 instead of a division by zero.
    s.percent = vocabulary.wordcount > 0 ? s.distinctWords * 100 / vocabulary.wordcount : 0;

    std::array<int, kSkillLevels> bySkill{};
    int tried = 0;
    int firstTryRight = 0;
    for (size_t i = 0; i < pupil.games.size(); ++i) {
        const GameRecord& game = pupil.games[i];
        // The conditional yields a temporary copy, which the const reference keeps alive until the
        // end of this turn of the loop.
        const auto& detail = i < pupil.details.size() ? pupil.details[i] : std::nullopt;
        s.totalWords += static_cast<int>(wordsMade(game).size());
        s.secondsPlayed += plain::secondsBetween(game.started, game.finished);
        switch (resultOf(game, detail)) {
            case Result::Won:
                ++s.won;
                break;
            case Result::Lost:
                ++s.lost;
                break;
            case Result::Stopped:
                ++s.stopped;
                break;
            case Result::NotWon:
                ++s.notWon;
                break;
        }
        if (game.skill >= 0 && game.skill < kSkillLevels) ++bySkill[size_t(game.skill)];
        // A game without a detail must not enter the error sum, since averageErrors divides by
        // recordedGames alone.
        if (!detail) continue;
        ++s.recordedGames;
        s.errors += game.errors;
        for (const Question& q : questionsOf(vocabulary, *detail)) {
            tried += q.tried;
            firstTryRight += q.firstTryRight;
        }
    }
    if (s.recordedGames > 0) s.averageErrors = double(s.errors) / s.recordedGames;
    if (tried > 0) s.firstTryAccuracy = double(firstTryRight) / tried;
    const auto usual = std::max_element(bySkill.begin(), bySkill.end());  // the first on a tie
    // If no game had a level in range, the maximum is a 0 at the first place, which would
    // otherwise be reported as level 1.
    if (*usual > 0) s.usualSkill = int(usual - bySkill.begin()) + 1;
    return s;
}

// Empty means never tried, which is different from 0, tried but never right at once.
std::optional<double> SoundCell::accuracy() const {
    if (tried == 0) return std::nullopt;
    return double(firstTryRight) / tried;
}

Standing standingOf(const SoundCell& cell) {
    const auto a = cell.accuracy();
    if (!a) return Standing::None;
    // Each limit belongs to the band above it: exactly kLowAccuracy is Middling, exactly
    // kGoodAccuracy is Good.
    if (*a < kLowAccuracy) return Standing::Weak;
    return *a < kGoodAccuracy ? Standing::Middling : Standing::Good;
}

namespace {
// The child's weakest sound, for the grid's order; 2 (above any share) when none was answered.
double weakest(const std::vector<SoundCell>& cells) {
    double low = 2;
    for (const SoundCell& c : cells)
        if (const auto a = c.accuracy()) low = std::min(low, *a);
    return low;
}
}  // namespace

// Returns indexes into children and leaves the lines where they are. More reasons come first, then
// the lower weakest share, then the name: a child with one reason precedes one at 0.2 with none,
// and a child with no answers follows those at 0.5.
std::vector<size_t> neediestFirst(
    const std::vector<GridLine>& children,
    const std::function<bool(const std::string&, const std::string&)>& nameBefore) {
    std::vector<size_t> order(children.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Children equal on all three counts keep the order they came in.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const GridLine& x = children[a];
        const GridLine& y = children[b];
        if (x.reasons != y.reasons) return x.reasons > y.reasons;
        const double wx = weakest(x.cells);
        const double wy = weakest(y.cells);
        if (wx != wy) return wx < wy;
        return nameBefore(x.name, y.name);
    });
    return order;
}

// The cell's index is the sound's index in vocabulary.groups. Unanswered questions still count as
// offered, so offered >= tried >= firstTryRight in each cell.
std::vector<SoundCell> soundRow(const Vocabulary& vocabulary, const Pupil& pupil) {
    std::vector<SoundCell> row(vocabulary.groups.size());
    for (const auto& detail : pupil.details) {
        if (!detail) continue;
        for (const Question& q : questionsOf(vocabulary, *detail)) {
            // A question whose sound is not in the list has group -1, which as a size_t would
            // index far outside the row.
            if (q.group < 0) continue;
            SoundCell& cell = row[size_t(q.group)];
            ++cell.offered;
            cell.tried += q.tried;
            cell.firstTryRight += q.firstTryRight;
        }
    }
    return row;
}

}  // namespace lexova::figures
