// The word lists come from the games' own descriptions, so the class figures count against
// exactly the list each game's progress report uses.
#include <algorithm>

#include "ClassFigures.h"

namespace lexova::figures {

namespace {
// The sound a word teaches: the first of `groups` that its letters at `at` begin with.
std::string soundAt(std::string_view word, size_t at, const std::vector<std::string>& groups) {
    for (const std::string& group : groups)
        if (word.size() >= at + group.size() && word.compare(at, group.size(), group) == 0)
            return group;
    return {};
}

Vocabulary build(const GameDescription& game) {
    Vocabulary v;
    v.kind = game.kind;
    v.groups = game.sounds;
    v.wordtext = game.wordtext;
    v.wordcount = static_cast<int>(game.words.size());
    v.groupAt = game.soundAt;
    for (const std::string& word : game.words)
        v.words.push_back({word, soundAt(word, game.soundAt, v.groups)});
    return v;
}
}  // namespace

const Vocabulary& vocabulary(GameKind kind) {
    static const std::vector<Vocabulary> every = [] {
        std::vector<Vocabulary> built;
        for (const GameDescription* game : everyGame()) built.push_back(build(*game));
        return built;
    }();
    for (const Vocabulary& v : every)
        if (v.kind == kind) return v;
    return every.front();
}

int Vocabulary::wordIndex(std::string_view word) const {
    const auto found = std::find_if(words.begin(), words.end(),
                                    [word](const VocabularyWord& w) { return w.word == word; });
    return found == words.end() ? -1 : static_cast<int>(found - words.begin());
}

int Vocabulary::groupIndex(std::string_view group) const {
    const auto found = std::find(groups.begin(), groups.end(), group);
    return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}

int Vocabulary::groupOf(std::string_view word) const {
    return groupIndex(soundAt(word, groupAt, groups));
}

}  // namespace lexova::figures
