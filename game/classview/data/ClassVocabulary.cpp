// The word lists come from the games' own word models, so the class view counts against exactly
// the list each game's progress report uses.
#include <algorithm>

#include "ClassData.h"
#include "common/RandomSource.h"
#include "dabbit/words/WordTable.h"
#include "words/TrekkanWords.h"

namespace lexova::classview {

namespace {
// The group a word teaches: the first of `groups` that its letters at `at` begin with.
std::string groupAt(const std::string& word, size_t at, const std::vector<std::string>& groups) {
    for (const std::string& group : groups)
        if (word.compare(at, group.size(), group) == 0) return group;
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
    for (const std::string& word : wordlist)
        v.words.push_back({word, groupAt(word, groupAtLetter, v.groups)});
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

}  // namespace lexova::classview
