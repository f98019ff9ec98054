/*
 * Builds the report in one pass over the games and two over the word list. gameLine formats a row
 * and also counts its words in a tally with one slot per list word. The lists of words made and
 * not yet made are both drawn from that tally, so they can only follow after the last game. A
 * word's list index times 6 is its byte offset in wordtext. Game words are compared as the bytes
 * stored in the record and decoded only for display.
 */
#include "report/ReportText.h"

#include <algorithm>

#include "records/DabbitPairs.h"
#include "runtime/PlainText.h"

namespace lexova::report {

namespace {
constexpr int kWordStride = 6;
constexpr int kWordLength = 5;

std::string heading(GameKind kind) {
    if (kind == GameKind::Trekkan)
        return "Words successfully made:\t\tErrors:\tSkill: \tPauses:\tWord Endings:\tTime taken: "
               "\tTime started:\r\n";
    std::string line = "Words made:\t\t\tErrors:\tSkill:\t";
    for (const std::string_view pair : kDabbitPairs) (line += pair) += ":\t";
    return line + "Time:\tTime started:\r\n";
}

// The length of a text as the report's first column has always counted it: in UTF-16 units, so
// a character beyond the Basic Multilingual Plane counts twice.
int columnWidth(std::string_view utf8) {
    // Counts each UTF-8 byte that is not a continuation byte, and a lead byte of 0xF0 or above
    // once more for the second UTF-16 unit. An accented letter of two bytes thus counts 1.
    int units = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) ++units;
        if (b >= 0xF0) ++units;
    }
    return units;
}

// n - (width of a div 8) tabs.
std::string atab(std::string_view a, int n) {
    // With n = 4, a width of 6 gives 4 tabs and a width of 12 gives 3. The max keeps a long text
    // from turning into a negative count, which would become a huge size_t.
    return std::string(static_cast<size_t>(std::max(n - columnWidth(a) / 8, 0)), '\t');
}

// The word-list index of w, looked up only where words start, or -1.
int wordIndex(const std::string& w, std::string_view wordtext, int wordcount) {
    // The space added to the key makes the whole word match: "cat " is found in "cat   " but not
    // in "catch ". If the list holds a word twice, the first index is returned.
    const std::string key = w + ' ';
    for (int i = 0; i < wordcount; ++i) {
        const size_t at = static_cast<size_t>(i) * kWordStride;
        if (at + key.size() <= wordtext.size() && wordtext.compare(at, key.size(), key) == 0)
            return i;
    }
    return -1;
}

// A word of the list, whose bytes are Latin-1.
std::string listWord(std::string_view wordtext, int i) {
    const size_t at = static_cast<size_t>(i) * kWordStride;
    if (at >= wordtext.size()) return {};
    std::string word;
    for (const char c : wordtext.substr(at, kWordLength)) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            word += c;
        } else {
            // Latin-1 values are also the Unicode code points, so a byte from 0x80 up becomes two
            // UTF-8 bytes: 0xE9 turns into 0xC3 0xA9.
            word += static_cast<char>(0xC0 | (b >> 6));
            word += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return plain::trimSpaces(word);
}

// Adds to tally as well as returning the row, so it must run exactly once per game. A word that is
// not in the list still appears in the row but is not counted.
std::string gameLine(const ReportRequest& in, const GameRecord& r, std::vector<int>& tally) {
    std::string j;
    for (int slot = 0; slot < static_cast<int>(r.words.size()); ++slot) {
        const std::string w = r.word(slot);
        if (w.empty()) continue;
        j += plain::decodeText(w) + " ";
        const int index = wordIndex(w, in.wordtext, in.wordcount);
        if (index >= 0) ++tally[static_cast<size_t>(index)];
    }
    // The width is taken from j with its trailing space, while the text shown is trimmed: one
    // five-letter word counts as 6.
    std::string line = plain::trimSpaces(j) + atab(j, 4) + std::to_string(r.errors) + "\t" +
                       std::to_string(r.skill + 1) + "\t";
    const std::string seconds =
        std::to_string(plain::secondsBetween(r.started, r.finished)) + " secs.";
    if (in.kind == GameKind::Trekkan)
        return line + std::to_string(r.pauses) + "\t" + (r.wordoption == 0 ? "Easy" : "Hard") +
               "\t\t" + seconds + "\t\t" + plain::formatTrekkanStart(r.started, in.names) + "\r\n";
    // The flags are matched to their headings by position alone, so r.pairs and kDabbitPairs must
    // keep the same order.
    for (int16_t pair : r.pairs) line += pair == 1 ? "y\t" : "n\t";
    return line + seconds + "\t" + plain::formatDabbitStart(r.started, in.names) + "\r\n";
}
}  // namespace

std::string reportText(const ReportRequest& in) {
    // A negative count would otherwise be cast to an enormous vector size. Indexes from wordIndex
    // stay below this count, which keeps the tally accesses in range.
    const int wordcount = std::max(in.wordcount, 0);
    std::vector<int> tally(static_cast<size_t>(wordcount), 0);

    std::string text = "Quillon Progress Report for: " + in.playername + "\r\n\r\n";
    text += heading(in.kind);
    for (const GameRecord& r : in.games) text += gameLine(in, r, tally);

    text += "\r\nList of words made to date:\r\n";
    int wordsmade = 0;
    for (int i = 0; i < wordcount; ++i) {
        if (tally[static_cast<size_t>(i)] == 0) continue;
        text += listWord(in.wordtext, i) + " x " + std::to_string(tally[static_cast<size_t>(i)]) +
                " \t";
        ++wordsmade;
    }
    text += "\r\n";
    // Integer division rounds down, so 2 words of 3 show as 66%. An empty list gives 0 instead of
    // dividing by zero.
    const int percent = wordcount > 0 ? wordsmade * 100 / wordcount : 0;
    text += "Total: " + std::to_string(wordsmade) + " (" + std::to_string(percent) + "%)\r\n";

    text += "\r\nWords not yet made:\r\n";
    for (int i = 0; i < wordcount; ++i)
        if (tally[static_cast<size_t>(i)] == 0) text += listWord(in.wordtext, i) + "\t";
    return text += "\r\n";
}

std::string noReportText(std::string_view playername) {
    return "Sorry, there is no Progress Report for " + std::string(playername) +
           " who hasn't played a game yet.";
}

}  // namespace lexova::report
