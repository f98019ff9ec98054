// Which wrong choice a child makes for which sound: every refused choice of the recorded games,
// counted by what was chosen and what the question asked for.
#include <algorithm>
#include <map>
#include <utility>

#include "ClassFigures.h"

namespace lexova::figures {

namespace {
// (chosen, wanted) -> times; wanted is empty for a Dabbit tile that no open word took.
using Tally = std::map<std::pair<std::string, std::string>, int>;

void count(const Vocabulary& vocabulary, const Pupil& pupil, Tally& tally) {
    for (const auto& detail : pupil.details) {
        if (!detail) continue;
        const std::vector<Question> questions = questionsOf(vocabulary, *detail);
        for (const records::Choice& c : detail->choices) {
            if (c.right) continue;
            if (c.slot < 0 || size_t(c.slot) >= questions.size()) {
                ++tally[{c.chosen, std::string()}];
                continue;
            }
            const int wanted = questions[size_t(c.slot)].group;
            if (wanted >= 0) ++tally[{c.chosen, vocabulary.groups[size_t(wanted)]}];
        }
    }
}

std::vector<Confusion> sorted(const Vocabulary& vocabulary, const Tally& tally) {
    std::vector<Confusion> list;
    for (const auto& [key, times] : tally) list.push_back({key.first, key.second, times});
    const auto order = [&](const std::string& group) {
        const int i = vocabulary.groupIndex(group);
        return i < 0 ? int(vocabulary.groups.size()) : i;
    };
    std::stable_sort(list.begin(), list.end(), [&](const Confusion& a, const Confusion& b) {
        if (a.times != b.times) return a.times > b.times;
        if (order(a.wanted) != order(b.wanted)) return order(a.wanted) < order(b.wanted);
        return order(a.chosen) < order(b.chosen);
    });
    return list;
}
}  // namespace

std::vector<Confusion> confusions(const Vocabulary& vocabulary, const Pupil& pupil) {
    Tally tally;
    count(vocabulary, pupil, tally);
    return sorted(vocabulary, tally);
}

std::vector<Confusion> confusions(const Vocabulary& vocabulary, const ClassGames& games) {
    Tally tally;
    for (const Pupil& p : games.players) count(vocabulary, p, tally);
    return sorted(vocabulary, tally);
}

std::string confusionText(const Confusion& c) {
    const std::string times = std::to_string(c.times) + (c.times == 1 ? " time" : " times");
    if (c.wanted.empty()) return c.chosen + " chosen where no word needed it: " + times;
    return c.chosen + " chosen for " + c.wanted + ": " + times;
}

}  // namespace lexova::figures
