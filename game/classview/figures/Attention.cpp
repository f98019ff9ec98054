// The reasons a child needs the teacher's attention, each a rule on what the files hold.
#include <algorithm>
#include <set>

#include "ClassFigures.h"

namespace lexova::figures {

namespace {
// School days (Monday to Friday) after `from` up to and including `to`.
long long schoolDaysBetween(long long from, long long to) {
    long long days = 0;
    for (long long d = from + 1; d <= to; ++d)
        if (d - mondayOf(d) < 5) ++days;
    return days;
}

// The last weeks with a first-try accuracy, each lower than the one before.
bool accuracyFalling(const std::vector<WeekFigures>& trend) {
    std::vector<double> values;
    for (const WeekFigures& w : trend)
        if (w.firstTryAccuracy) values.push_back(*w.firstTryAccuracy);
    if (values.size() < size_t(kFallingWeeks) + 1) return false;
    for (size_t i = values.size() - size_t(kFallingWeeks); i < values.size(); ++i)
        if (!(values[i] < values[i - 1])) return false;
    return true;
}

// Four weeks and more of games, every game of the last four weeks at one skill level, and under
// half of that time's questions answered right at the first try.
bool stuckAtOneLevel(const Vocabulary& vocabulary, const Pupil& pupil, long long today) {
    if (pupil.games.empty() || today - dayOf(pupil.games.front().started) < kSameSkillDays)
        return false;
    const Pupil month = within(pupil, {today - kSameSkillDays + 1, today});
    if (month.games.empty()) return false;
    std::set<int> levels;
    for (const GameRecord& game : month.games) levels.insert(game.skill);
    if (levels.size() != 1) return false;
    const Summary s = summarize(vocabulary, month);
    return s.firstTryAccuracy && *s.firstTryAccuracy < kLowAccuracy;
}
}  // namespace

std::vector<std::string> attentionReasons(const Vocabulary& vocabulary, const Pupil& pupil,
                                          long long today) {
    std::vector<std::string> reasons;
    if (pupil.games.empty()) {
        reasons.emplace_back("no game yet");
    } else if (schoolDaysBetween(dayOf(pupil.games.back().started), today) >= kQuietSchoolDays) {
        reasons.emplace_back("no game for " + std::to_string(kQuietSchoolDays) + " school days");
    }
    if (accuracyFalling(weeklyTrend(vocabulary, pupil)))
        reasons.emplace_back("first-try accuracy falling " + std::to_string(kFallingWeeks) +
                             " weeks running");
    if (stuckAtOneLevel(vocabulary, pupil, today))
        reasons.emplace_back("the same skill level for 4 weeks with under half right first time");
    if (!pupil.note.empty()) reasons.emplace_back("damaged files");
    return reasons;
}

}  // namespace lexova::figures
