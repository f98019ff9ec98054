/*
 * Turns a game's stored files into the single value the teachers' view shows. The files are first
 * read into pupils; each pupil then gives a line for the ordering and a child for the page, and
 * the order worked out from the lines is applied to the children. The confusions come from the
 * class as a whole. Nothing is kept between calls, so each call works from the files it is given.
 */
#include "play/ClassView.h"

#include <vector>

#include "ClassFigures.h"
#include "bind/JsValues.h"
#include "play/PageClass.h"

namespace lexova::web {

namespace {
std::string standingName(figures::Standing standing) {
    // Without a default, a compiler that checks switches can point out a new standing that has no
    // case; such a one would give the empty text, as None does.
    switch (standing) {
        case figures::Standing::Weak:
            return "weak";
        case figures::Standing::Middling:
            return "middling";
        case figures::Standing::Good:
            return "good";
        case figures::Standing::None:
            break;
    }
    return {};
}

emscripten::val weeksOf(const std::vector<figures::WeekFigures>& trend) {
    std::vector<WeekView> weeks;
    // The values are matched to WeekView by position, so a change to the order of its fields must
    // be made here too. A missing figure becomes -1, since 0 can be a real accuracy.
    for (const figures::WeekFigures& w : trend)
        weeks.push_back({static_cast<double>(w.monday), w.games, w.minutes, w.wordsPerGame,
                         w.firstTryAccuracy.value_or(-1), w.averageSkill.value_or(-1)});
    return jsList(weeks);
}

ChildView childView(const figures::Pupil& pupil, const figures::Summary& s,
                    const std::vector<std::string>& reasons,
                    const std::vector<figures::SoundCell>& cells,
                    const std::vector<figures::WeekFigures>& trend) {
    ChildView c;
    c.name = pupil.name;
    c.number = pupil.number;
    c.note = pupil.note;
    c.reasons = jsList(reasons);
    c.games = s.gamesPlayed;
    c.lastPlayed = s.lastPlayed.value_or(-1);
    // The cast comes before the division, so parts of a minute are kept: 90 seconds give 1.5.
    c.minutes = double(s.secondsPlayed) / 60;
    c.distinctWords = s.distinctWords;
    c.percent = s.percent;
    c.firstTry = s.firstTryAccuracy.value_or(-1);
    c.won = s.won;
    c.lost = s.lost;
    c.stopped = s.stopped;
    c.notWon = s.notWon;
    c.errorsPerGame = s.averageErrors.value_or(-1);
    c.usualSkill = s.usualSkill;
    std::vector<SoundCellView> shown;
    for (const figures::SoundCell& cell : cells)
        shown.push_back({cell.offered, cell.tried, cell.firstTryRight,
                         standingName(figures::standingOf(cell))});
    c.cells = jsList(shown);
    c.weeks = weeksOf(trend);
    return c;
}
}  // namespace

ClassView classView(GameKind game, const emscripten::val& files, double today) {
    const GameDescription& description = figures::describe(game);
    const figures::Vocabulary& words = figures::vocabulary(game);
    const figures::ClassGames read = pageClass(game, files);
    // Drops the time of day: 45000.75 becomes day 45000.
    const long long day = static_cast<long long>(today);

    std::vector<figures::GridLine> lines;
    std::vector<ChildView> children;
    for (const figures::Pupil& pupil : read.players) {
        const std::vector<std::string> reasons = figures::attentionReasons(words, pupil, day);
        const std::vector<figures::SoundCell> cells = figures::soundRow(words, pupil);
        // A line and its child are added in the same turn, so one index fits both lists. The line
        // needs just the number of reasons; their texts go to the child.
        lines.push_back({pupil.name, static_cast<int>(reasons.size()), cells});
        children.push_back(childView(pupil, figures::summarize(words, pupil), reasons, cells,
                                     figures::weeklyTrend(words, pupil)));
    }
    // Names as the reader's language orders them.
    const emscripten::val collator =
        emscripten::val::global("Intl")["Collator"].new_(emscripten::val::undefined());
    const auto nameBefore = [&collator](const std::string& a, const std::string& b) {
        // Names the collator holds equal give 0, so neither comes before the other, as a sort's
        // comparison requires.
        return collator.call<int>("compare", a, b) < 0;
    };
    std::vector<ChildView> ordered;
    // The result is a list of indices into `lines`: 2, 0, 1 would put the third child first.
    for (const size_t i : figures::neediestFirst(lines, nameBefore)) ordered.push_back(children[i]);

    std::vector<std::string> confusions;
    for (const figures::Confusion& c : figures::confusions(words, read)) {
        // Checked before adding, so the list stops at the limit and keeps the first ones in the
        // order the library gives.
        if (confusions.size() == size_t(figures::kClassConfusionLines)) break;
        confusions.push_back(figures::confusionText(c));
    }

    ClassView view;
    view.title = description.title;
    view.soundsName = description.soundsName;
    view.sounds = jsList(description.sounds);
    view.wordCount = static_cast<int>(description.words.size());
    view.note = read.note;
    view.children = jsList(ordered);
    view.confusions = jsList(confusions);
    return view;
}

}  // namespace lexova::web
