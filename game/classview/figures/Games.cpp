// A pupil's games with their details: pairing them, choosing by date, how each ended, the words
// made and offered, and the questions a recorded game asked.
#include <algorithm>
#include <cmath>

#include "ClassFigures.h"
#include "runtime/OleCalendar.h"

namespace lexova::figures {

namespace {
// Counted in words, not distinct words, and consulted by resultOf only when no detail tells how
// the game ended.
constexpr size_t kWordsToWin = 4;
}  // namespace

// Rebuilds pupil.details from nothing, one entry per game in the same order, so that one index
// serves both lists. Whatever was lost on the way is told in a single sentence added to the
// pupil's note.
void attachDetails(Pupil& pupil, const records::DetailContents& details,
                   std::string_view detailFileName) {
    pupil.details.assign(pupil.games.size(), std::nullopt);
    size_t matched = 0;
    for (size_t i = 0; i < pupil.games.size(); ++i) {
        // Places in the detail file count from 1, so games[0] is looked up as game 1, together
        // with its start time.
        if (const records::GameDetail* d =
                records::detailOf(details, static_cast<long long>(i) + 1, pupil.games[i].started)) {
            pupil.details[i] = *d;
            ++matched;
        }
    }
    std::string damage;
    if (!details.damagedLines.empty())
        damage = std::to_string(details.damagedLines.size()) + " damaged line" +
                 (details.damagedLines.size() == 1 ? " was" : "s were") + " skipped";
    // Details that were parsed but matched none of the pupil's games, for instance one for game 12
    // of a pupil who has 4.
    if (const size_t strays = details.games.size() - matched; strays > 0)
        damage += (damage.empty() ? "" : " and ") + std::to_string(strays) + " line" +
                  (strays == 1 ? " names no game" : "s name no game") + " of the progress file";
    if (damage.empty()) return;
    const std::string text = "The detail file " + std::string(detailFileName) + ": " + damage +
                             "; those games show as not recorded.";
    // Appended, because the note may already tell of trouble with another file.
    pupil.note += (pupil.note.empty() ? "" : " ") + text;
}

// Both ends are included, and whole days are compared, so a game late on lastDay still counts.
bool DateRange::contains(double started) const {
    const long long day = dayOf(started);
    return firstDay <= day && day <= lastDay;
}

// Half a second is added before rounding down: a start 0.3 seconds short of midnight falls on the
// next day, one 0.7 seconds short stays on the old one.
long long dayOf(double oleDate) {
    // Times are whole seconds; a date a hair before midnight by rounding is that midnight's day.
    return static_cast<long long>(std::floor(oleDate + 0.5 / 86400));
}

// The second modulo keeps the count in 0 to 6 for negative days too. Day 2 gives (2 + 5) % 7 = 0
// and is its own Monday; day -6 gives 6 and so Monday -12.
long long mondayOf(long long day) {
    // Day 0, 30 December 1899, was a Saturday.
    const long long sinceMonday = ((day + 5) % 7 + 7) % 7;
    return day - sinceMonday;
}

DateRange thisWeek(long long today) { return {mondayOf(today), today}; }
// Three whole weeks and the current one so far: when today is Monday the 30th, the range starts on
// Monday the 9th.
DateRange lastFourWeeks(long long today) { return {mondayOf(today) - 21, today}; }

DateRange thisTerm(long long today) {
    // Terms start on the first of September, January and April.
    const plain::CivilTime t = plain::splitOleDate(double(today));
    // Tested from the latest start back, so the start is never after today and stays in the same
    // year: 20 April gives 1 April, December gives 1 September.
    const int month = t.month >= 9 ? 9 : t.month >= 4 ? 4 : 1;
    const double start = plain::oleDate({t.year, month, 1, 0, 0, 0, 0});
    return {dayOf(start), today};
}

// Copies the pupil first, so that name, number and note survive, then refills games and details
// side by side to keep their indexes in step.
Pupil within(const Pupil& pupil, const DateRange& range) {
    Pupil chosen = pupil;
    chosen.games.clear();
    chosen.details.clear();
    for (size_t i = 0; i < pupil.games.size(); ++i) {
        if (!range.contains(pupil.games[i].started)) continue;
        chosen.games.push_back(pupil.games[i]);
        // The details may be shorter than the games; the gap is filled with an empty entry so that
        // both lists end up equally long.
        chosen.details.push_back(i < pupil.details.size() ? pupil.details[i] : std::nullopt);
    }
    return chosen;
}

// A child with no game in the range stays in the list with no games, so positions among the
// players do not shift.
ClassGames within(const ClassGames& games, const DateRange& range) {
    ClassGames chosen{games.kind, {}, games.note};
    chosen.players.reserve(games.players.size());
    for (const Pupil& p : games.players) chosen.players.push_back(within(p, range));
    return chosen;
}

// Empty slots are skipped, so a position in the result is not a slot number. Repeated words stay
// in.
std::vector<std::string> wordsMade(const GameRecord& game) {
    std::vector<std::string> words;
    for (int slot = 0; slot < static_cast<int>(game.words.size()); ++slot)
        if (std::string w = game.word(slot); !w.empty()) words.push_back(std::move(w));
    return words;
}

// The recorded end outranks the words: a game recorded as stopped stays stopped however many were
// made. Without a detail, four words are a win; fewer give NotWon, as lost and stopped cannot then
// be told apart.
Result resultOf(const GameRecord& game, const std::optional<records::GameDetail>& detail) {
    if (detail) {
        switch (detail->end) {
            case records::GameEnd::Won:
                return Result::Won;
            case records::GameEnd::Lost:
                return Result::Lost;
            case records::GameEnd::Stopped:
                return Result::Stopped;
        }
    }
    return wordsMade(game).size() >= kWordsToWin ? Result::Won : Result::NotWon;
}

std::string_view resultName(Result result) {
    switch (result) {
        case Result::Won:
            return "won";
        case Result::Lost:
            return "lost";
        case Result::Stopped:
            return "stopped";
        case Result::NotWon:
            break;
    }
    return "not won";
}

// Indexed like vocabulary.words. A word made in two games counts 2; one that is not in the list is
// dropped.
std::vector<int> wordTally(const Vocabulary& vocabulary, const Pupil& pupil) {
    std::vector<int> tally(vocabulary.words.size(), 0);
    for (const GameRecord& game : pupil.games)
        for (const std::string& word : wordsMade(game))
            if (const int i = vocabulary.wordIndex(word); i >= 0) ++tally[size_t(i)];
    return tally;
}

// Reads the details alone, so a word can have more makings in wordTally than offers here when some
// of its games were not recorded.
std::vector<int> wordOffers(const Vocabulary& vocabulary, const Pupil& pupil) {
    std::vector<int> offers(vocabulary.words.size(), 0);
    for (const auto& detail : pupil.details) {
        if (!detail) continue;
        for (const std::string& word : detail->offered)
            if (const int i = vocabulary.wordIndex(word); i >= 0) ++offers[size_t(i)];
    }
    return offers;
}

// Gives one question per offered slot, in slot order, whether or not the child answered it. The
// first choice found for a slot is taken as the first try, so the choices must be in the order
// they were made.
std::vector<Question> questionsOf(const Vocabulary& vocabulary, const records::GameDetail& detail) {
    std::vector<Question> questions;
    for (size_t slot = 0; slot < detail.offered.size(); ++slot) {
        Question q;
        const auto forSlot = [slot](const records::Choice& c) {
            return c.slot == static_cast<int>(slot);
        };
        const auto first = std::find_if(detail.choices.begin(), detail.choices.end(), forSlot);
        q.tried = first != detail.choices.end();
        // The test of tried comes first because first may be the end of the list, which must not
        // be dereferenced.
        q.firstTryRight = q.tried && first->right;
        // A slot may take more than one sound ("that" where "what" was drawn): the question asked
        // for the one the child made; one never answered, for the word the game drew.
        const auto right = std::find_if(first, detail.choices.end(), [&](const records::Choice& c) {
            return forSlot(c) && c.right;
        });
        // When "what" was drawn, sh refused and th accepted, this is a th question. A slot tried
        // but never right also falls back to the drawn word.
        q.group = right != detail.choices.end() ? vocabulary.groupIndex(right->chosen)
                                                : vocabulary.groupOf(detail.offered[slot]);
        questions.push_back(q);
    }
    return questions;
}

}  // namespace lexova::figures
