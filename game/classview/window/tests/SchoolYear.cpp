/*
 * Makes up a class's games for a whole school year and writes them out as pupil files. schoolYear
 * gives each child random abilities and a pace, spreads the games over the weekdays and has
 * playOne play them in order, since each game shifts the abilities the next one starts from. All
 * draws come from one generator passed by reference, so adding or removing a draw changes
 * everything drawn after it. A pupil's games and details run in parallel, and writePupils relies
 * on that when it indexes both.
 */
#include "SchoolYear.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <random>

#include "play/GameConfig.h"
#include "records/ProgressBytes.h"
#include "roster/Roster.h"
#include "runtime/Files.h"
#include "runtime/OleCalendar.h"

namespace lexova::classview::testing {

namespace {
constexpr const char* kNames[] = {
    "Amira Haddad", "Ben Okafor",        "Chloé Martin",   "Dev Patel",     "Ella Nowak",
    "Finn O'Brien", "Grace Liu",         "Hugo Schmidt",   "Isla Campbell", "Jonah Reyes",
    "Kemi Adeyemi", "Leo Rossi",         "Maya Johansson", "Noah Fischer",  "Olivia Brown",
    "Pavel Novák",  "Quinn Murphy",      "Rosa García",    "Sami Yilmaz",   "Tara Singh",
    "Umar Farouk",  "Vera Kowalski",     "Will Evans",     "Xu Ming",       "Yara Haddad",
    "Zoë Clarke",   "Łukasz Wiśniewski", "Aoife Byrne"};

struct Child {
    std::vector<double> ability;  // chance of a right first choice, per sound
    double pace = 1;              // games on a school day
    // In schoolYear this is the first day without games, as only days below it are kept; -1 means
    // the child plays to the end.
    int quietFrom = -1;           // the day number after which the child stops playing
    bool slipping = false;        // abilities fall over the last weeks
};

double uniform(std::mt19937& r) { return std::uniform_real_distribution<double>(0, 1)(r); }

// The sound a child mistakes for `sound`: its neighbour in the game's order.
int confusedWith(int sound, int sounds, std::mt19937& r) {
    // One time in three the sound two places on, otherwise the next one. The remainder wraps at
    // the end: of 7 sounds, sound 6 is mistaken for 0 or 1.
    return r() % 3 == 0 ? int((sound + 2) % sounds) : int((sound + 1) % sounds);
}

// Needs record.started to be set already, and fills in the words made, the errors and the finish.
// It also changes child.ability for the next game.
records::GameDetail playOne(const figures::Vocabulary& words, Child& child, GameRecord& record,
                            std::mt19937& r) {
    const int sounds = int(words.groups.size());
    std::vector<int> order(static_cast<size_t>(sounds));
    for (int s = 0; s < sounds; ++s) order[size_t(s)] = s;
    std::shuffle(order.begin(), order.end(), r);
    records::GameDetail d;
    int seconds = 0;
    int errors = 0;
    int made = 0;
    const bool dabbit = words.kind == GameKind::Dabbit;
    for (int slot = 0; slot < 4; ++slot) {
        // With four sounds or more, each slot gets a different one; with fewer, the remainder uses
        // them again.
        const int sound = order[size_t(slot % sounds)];
        std::vector<const figures::VocabularyWord*> ofSound;
        for (const auto& w : words.words)
            if (w.group == words.groups[size_t(sound)]) ofSound.push_back(&w);
        // Every group must have at least one word, or this would divide by zero.
        d.offered[size_t(slot)] = ofSound[r() % ofSound.size()]->word;
    }
    for (int slot = 0; slot < 4; ++slot) {
        const int sound = words.groupOf(d.offered[size_t(slot)]);
        const int think = 20 + int(r() % 60);
        // The extra 0.2 makes this first choice easier than the word itself: above an ability of
        // 0.8 it does not go wrong.
        if (dabbit && uniform(r) > child.ability[size_t(sound)] + 0.2) {
            d.choices.push_back({-1, words.groups[size_t((sound + 3) % sounds)], false, think});
            ++errors;
        }
        if (dabbit) d.choices.push_back({-1, words.groups[size_t(sound)], true, think});
        if (uniform(r) > child.ability[size_t(sound)]) {
            d.choices.push_back(
                {slot, words.groups[size_t(confusedWith(sound, sounds, r))], false, think});
            ++errors;
        }
        d.choices.push_back({slot, words.groups[size_t(sound)], true, think + 15});
        // think counts tenths of a second, so 20 to 79 gives 8 to 13 seconds a word.
        seconds += think / 10 + 6;
        // Leaves before made is raised, so a lost game has at most three words. A Dabbit slot can
        // add two errors, so a game may be lost at the second slot or end with five errors.
        if (errors >= 4) break;  // the time runs out
        ++made;
        if (made < 4 && uniform(r) < 0.02) break;  // called away: Stop
    }
    d.end = made == 4     ? records::GameEnd::Won
            : errors >= 4 ? records::GameEnd::Lost
                          : records::GameEnd::Stopped;
    for (int w = 0; w < made; ++w) record.setWord(w, d.offered[size_t(w)]);
    record.errors = int16_t(errors);
    // A lost game lasts at least 130 to 279 seconds, however quickly the errors came.
    if (d.end == records::GameEnd::Lost) seconds = std::max(seconds, 130 + int(r() % 150));
    record.finished = record.started + seconds / 86400.0;
    // Learning slows near the top: 0.6 rises to 0.601, as 0.0025 of the missing 0.4 is added. A
    // slipping child loses a flat 0.004 after every game. The clamp keeps some chance of both
    // right and wrong choices.
    for (double& a : child.ability)
        a = std::clamp(a + (child.slipping ? -0.004 : 0.0025 * (1 - a)), 0.05, 0.98);
    return d;
}
}  // namespace

figures::ClassGames schoolYear(GameKind kind, const SchoolYearPlan& plan) {
    const figures::Vocabulary& words = figures::vocabulary(kind);
    // The same plan repeats the same class, while the two kinds of game draw from different seeds.
    std::mt19937 r(plan.seed + (kind == GameKind::Dabbit ? 1 : 0));
    figures::ClassGames c;
    c.kind = kind;
    const long long first = figures::dayOf(plain::oleDate({2025, 9, 1, 12, 0, 0, 0}));
    const long long last = figures::dayOf(plain::oleDate({2026, 7, 17, 12, 0, 0, 0}));
    for (int i = 0; i < plan.children; ++i) {
        Child child;
        for (size_t s = 0; s < words.groups.size(); ++s)
            child.ability.push_back(0.35 + 0.5 * uniform(r));
        child.pace = 0.6 + 2.2 * uniform(r);
        // With 28 children this picks i = 3, 12 and 21, and the slipping ones are 5, 16 and 27, so
        // no child is both.
        if (i % 9 == 3) child.quietFrom = last - 25;  // has stopped playing lately
        child.slipping = i % 11 == 5;
        figures::Pupil p;
        const size_t nameCount = std::size(kNames);
        p.name = kNames[size_t(i) % nameCount];
        // Keeps names distinct in a large class: with 28 names, i = 28 becomes "Amira Haddad 2".
        if (size_t(i) >= nameCount) p.name += " " + std::to_string(i / int(nameCount) + 1);
        p.number = std::to_string(i + 1);
        std::vector<long long> days;
        for (long long day = first; day <= last; ++day)
            if (day - figures::mondayOf(day) < 5 && (child.quietFrom < 0 || day < child.quietFrom))
                days.push_back(day);
        const int games = plan.gamesEach > 0 ? plan.gamesEach : int(days.size() * child.pace);
        for (int g = 0; g < games; ++g) {
            GameRecord record;
            // Spreads the games evenly and in day order: 300 games over 200 days take day indexes
            // 0, 0, 1, 2, 2 and so on. As g stays below games, the index stays inside days.
            const long long day = days[size_t(g) * days.size() / size_t(games)];
            // Starts fall between 9:00:00 and 14:59:59, as the fraction of a day.
            record.started = double(day) + (9 * 3600 + double(r() % 21600)) / 86400;
            record.started = std::round(record.started * 86400) / 86400;
            // Rises in fifths of the year, with a random step up, to at most 4: game 50 of 100
            // gets 2 or 3.
            record.skill = int16_t(std::min(4, g * 5 / std::max(1, games) + int(r() % 2)));
            records::GameDetail detail = playOne(words, child, record, r);
            detail.game = g + 1;
            detail.started = records::startText(record.started);
            if (kind == GameKind::Dabbit) record.pairs = {1, 1, 1, 1, 1, 1, 1};
            p.games.push_back(record);
            // The first fortnight was played before detail files were kept.
            const bool older = day < first + 14;
            // An empty entry is still added, so that details[g] keeps belonging to games[g].
            p.details.push_back(older ? std::nullopt : std::optional(detail));
            if (older) p.games.back().errors = 0;
        }
        c.players.push_back(std::move(p));
    }
    return c;
}

bool writePupils(const QString& playerDir, const figures::ClassGames& games) {
    const GameConfig config =
        games.kind == GameKind::Trekkan ? GameConfig::trekkan() : GameConfig::dabbit();
    // The parts are joined as they are, with no separator put between folder and file name.
    const QString names = playerDir + QString::fromStdString(config.namesFile);
    if (!QDir().mkpath(QFileInfo(names).path())) return false;
    std::vector<QString> entries;
    for (const figures::Pupil& p : games.players) {
        entries.push_back(
            roster::makeEntry(QString::fromStdString(p.name), QString::fromStdString(p.number)));
        std::string progress;
        std::string details;
        for (size_t g = 0; g < p.games.size(); ++g) {
            records::appendedProgress(progress, config.reclen, p.games[g]);
            if (p.details[g]) details += records::detailLine(*p.details[g]);
        }
        const QString path = playerDir + QString::fromStdString(config.pupilPrefix) +
                             QString::fromStdString(p.number);
        if (rt::replaceFile(path, QByteArray::fromStdString(progress)).failed()) return false;
        if (!details.empty() &&
            rt::replaceFile(QString::fromStdString(records::detailPath(path.toStdString())),
                            QByteArray::fromStdString(details))
                .failed())
            return false;
    }
    // Comes last, so the names file is not written when a child's file has failed.
    return !rt::writeLines(names, roster::namesFileLines(entries)).failed();
}

}  // namespace lexova::classview::testing
