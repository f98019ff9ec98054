// A child's or the class's games week by week: one line per school week in which games were
// played, so that a year of games reads as a trend and not as a zig-zag of single games.
#include <map>

#include "ClassFigures.h"
#include "runtime/OleCalendar.h"

namespace lexova::figures {

namespace {
struct WeekTally {
    int games = 0;
    long long seconds = 0;
    int words = 0;
    int tried = 0;
    int firstTryRight = 0;
    int skillSum = 0;  // skill levels 1 to 5
    int skilled = 0;
};

void add(const Vocabulary& vocabulary, const Pupil& pupil, std::map<long long, WeekTally>& weeks) {
    for (size_t i = 0; i < pupil.games.size(); ++i) {
        const GameRecord& game = pupil.games[i];
        WeekTally& w = weeks[mondayOf(dayOf(game.started))];
        ++w.games;
        w.seconds += plain::secondsBetween(game.started, game.finished);
        w.words += static_cast<int>(wordsMade(game).size());
        if (game.skill >= 0 && game.skill <= 4) {
            w.skillSum += game.skill + 1;
            ++w.skilled;
        }
        if (i >= pupil.details.size() || !pupil.details[i]) continue;
        for (const Question& q : questionsOf(vocabulary, *pupil.details[i])) {
            w.tried += q.tried;
            w.firstTryRight += q.firstTryRight;
        }
    }
}

std::vector<WeekFigures> lines(const std::map<long long, WeekTally>& weeks) {
    std::vector<WeekFigures> trend;
    for (const auto& [monday, w] : weeks) {
        WeekFigures f;
        f.monday = monday;
        f.games = w.games;
        f.minutes = double(w.seconds) / 60;
        f.wordsPerGame = double(w.words) / w.games;
        if (w.tried > 0) f.firstTryAccuracy = double(w.firstTryRight) / w.tried;
        if (w.skilled > 0) f.averageSkill = double(w.skillSum) / w.skilled;
        trend.push_back(f);
    }
    return trend;
}
}  // namespace

std::vector<WeekFigures> weeklyTrend(const Vocabulary& vocabulary, const Pupil& pupil) {
    std::map<long long, WeekTally> weeks;
    add(vocabulary, pupil, weeks);
    return lines(weeks);
}

std::vector<WeekFigures> weeklyTrend(const Vocabulary& vocabulary, const ClassGames& games) {
    std::map<long long, WeekTally> weeks;
    for (const Pupil& p : games.players) add(vocabulary, p, weeks);
    return lines(weeks);
}

}  // namespace lexova::figures
