// The word lists come from the games' own word models, so the class figures count against
// exactly the list each game's progress report uses.
#include <algorithm>

#include "ClassFigures.h"
#include "common/RandomSource.h"
#include "dabbit/words/WordTable.h"
#include "words/TrekkanWords.h"

namespace lexova::figures {

namespace {
// The sound a word teaches: the first of `groups` that its letters at `at` begin with.
std::string soundAt(std::string_view word, size_t at, const std::vector<std::string>& groups) {
    for (const std::string& group : groups)
        if (word.size() >= at + group.size() && word.compare(at, group.size(), group) == 0)
            return group;
    return {};
}

Vocabulary build(GameKind kind, const std::vector<std::string>& wordlist,
                 const std::string& wordtext, std::vector<std::string> groups,
                 size_t groupAtLetter) {
    Vocabulary v;
    v.kind = kind;
    v.groups = std::move(groups);
    v.wordtext = wordtext;
    v.wordcount = static_cast<int>(wordlist.size());
    v.groupAt = groupAtLetter;
    for (const std::string& word : wordlist)
        v.words.push_back({word, soundAt(word, groupAtLetter, v.groups)});
    return v;
}

// Trekkan: a word is its beginning followed by an ending.
Vocabulary trekkanVocabulary() {
    RandomSource unused;  // the model draws questions from it; the word list needs none
    const trekkan::TrekkanWords model(unused);
    return build(GameKind::Trekkan, model.wordlist, model.wordtext,
                 {model.beginnings.begin(), model.beginnings.end()}, 0);
}

// Dabbit: a word is a consonant, the letter pair and a consonant.
Vocabulary dabbitVocabulary() {
    const dabbit::WordTable table = dabbit::wordvars();
    const dabbit::WordList list = dabbit::testwords(table);
    return build(GameKind::Dabbit, list.wordlist, list.wordtext,
                 {table.digs.begin(), table.digs.end()}, 1);
}
}  // namespace

const Vocabulary& vocabulary(GameKind kind) {
    static const Vocabulary trekkan = trekkanVocabulary();
    static const Vocabulary dabbit = dabbitVocabulary();
    return kind == GameKind::Trekkan ? trekkan : dabbit;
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
