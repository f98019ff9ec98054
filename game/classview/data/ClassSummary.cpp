// What a teacher reads off a player's games: how each ended, the words made, the class table's
// line and how many children have met each letter group.
#include <algorithm>
#include <array>
#include <numeric>

#include "ClassData.h"
#include "dabbit/game/DabbitVars.h"
#include "game/TrekkanTuning.h"
#include "runtime/OleDate.h"
#include "words/TrekkanWords.h"

namespace lexova::classview {

namespace {
constexpr int kSkillLevels = 5;
constexpr size_t kWordsToWin = 4;
static_assert(kWordsToWin == trekkan::kSlots && kWordsToWin == dabbit::rungCount);

// The shortest game that the clock can end at skill index `skill`, in seconds: Trekkan's clock
// must pass the time limit once for each climber, Dabbit's must turn every time box red (a box
// lasts its ticks and one more).
double shortestLostGame(GameKind kind, short skill) {
    skill = std::clamp<short>(skill, 0, kSkillLevels - 1);
    if (kind == GameKind::Trekkan)
        return double(trekkan::tuning::kClimbers) * trekkan::tuning::timeLimitAt(skill) /
               trekkan::tuning::kPlayFps;
    return double(dabbit::timeBoxes) * (dabbit::boxTicksAt(skill) + 1) / dabbit::playFps;
}

std::string trimmed(const std::string& slot) {
    const size_t first = slot.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return slot.substr(first, slot.find_last_not_of(' ') - first + 1);
}
}  // namespace

std::vector<std::string> wordsMade(const GameRecord& game) {
    std::vector<std::string> words;
    for (const std::string& slot : game.words)
        if (std::string w = trimmed(slot); !w.empty()) words.push_back(std::move(w));
    return words;
}

// The file keeps no reason for the end of a game: four words is a win, and a game that lasted
// as long as the clock allows at its skill (less a second, as the times are whole seconds) was
// lost; any other game was stopped. A game paused for long and then stopped reads as lost.
Outcome outcomeOf(GameKind kind, const GameRecord& game) {
    if (wordsMade(game).size() >= kWordsToWin) return Outcome::Won;
    const auto seconds = double(rt::secondsBetween(game.started, game.finished));
    return seconds >= shortestLostGame(kind, game.skill) - 1 ? Outcome::Lost : Outcome::Stopped;
}

std::vector<int> wordTally(const Vocabulary& vocabulary, const PlayerGames& player) {
    std::vector<int> tally(vocabulary.words.size(), 0);
    for (const GameRecord& game : player.games)
        for (const std::string& word : wordsMade(game))
            if (const int i = vocabulary.wordIndex(word); i >= 0) ++tally[size_t(i)];
    return tally;
}

PlayerSummary summarize(const Vocabulary& vocabulary, const PlayerGames& player) {
    PlayerSummary s;
    s.gamesPlayed = static_cast<int>(player.games.size());
    if (player.games.empty()) return s;
    s.firstPlayed = rt::fromOleDate(player.games.front().started);
    s.lastPlayed = rt::fromOleDate(player.games.back().started);

    const std::vector<int> tally = wordTally(vocabulary, player);
    s.distinctWords = int(std::count_if(tally.begin(), tally.end(), [](int n) { return n > 0; }));
    s.percent = vocabulary.wordcount > 0 ? s.distinctWords * 100 / vocabulary.wordcount : 0;

    long long errors = 0;
    std::array<int, kSkillLevels> bySkill{};
    for (const GameRecord& game : player.games) {
        s.totalWords += static_cast<int>(wordsMade(game).size());
        switch (outcomeOf(vocabulary.kind, game)) {
            case Outcome::Won:
                ++s.won;
                break;
            case Outcome::Lost:
                ++s.lost;
                break;
            case Outcome::Stopped:
                ++s.stopped;
                break;
        }
        errors += game.errors;
        if (game.skill >= 0 && game.skill < kSkillLevels) ++bySkill[size_t(game.skill)];
    }
    s.averageErrors = double(errors) / s.gamesPlayed;
    const auto usual = std::max_element(bySkill.begin(), bySkill.end());  // the first on a tie
    if (*usual > 0) s.usualSkill = int(usual - bySkill.begin()) + 1;
    return s;
}

std::vector<GroupReach> groupReach(const Vocabulary& vocabulary, const ClassRoster& roster) {
    std::vector<GroupReach> reach;
    for (const std::string& group : vocabulary.groups) reach.push_back({group, 0});
    for (const PlayerGames& player : roster.players) {
        const std::vector<int> tally = wordTally(vocabulary, player);
        for (GroupReach& r : reach) {
            bool met = false;
            for (size_t i = 0; i < tally.size() && !met; ++i)
                met = tally[i] > 0 && vocabulary.words[i].group == r.group;
            if (met) ++r.players;
        }
    }
    return reach;
}

}  // namespace lexova::classview
