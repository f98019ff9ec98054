#include "dabbit/words/WordTable.h"

#include <algorithm>
#include <initializer_list>

namespace lexova::dabbit {

namespace {

// One list per pair, each entry "frame fits", in entry order.
const std::array<std::initializer_list<const char*>, pairCount> entriesByPair = {{
    // oo
    {"hf 0", "fd 10", "cl 350", "fl 134560", "pl 1260", "tl 360", "sn 10", "lp 20", "bt 124560",
     "hk 0", "tk 20", "ft 120", "mn 2560", "bk 20", "ck 0", "lk 120", "gd 50", "wl 60", "pr 12460"},
    // ee
    {"sm 21", "nd 1", "bn 21", "sn 01", "dp 1", "kp 1", "dd 21", "fd 01", "sd 61", "hl 261",
     "sk 51", "wk 21", "fl 034561", "ft 021", "pr 02461", "hd 021", "br 251", "rl 261"},
    // ea
    {"ld 4562", "dd 12", "hd 012", "df 2", "br 152", "pr 01462", "wr 2"},
    // oi
    {"cl 053", "bl 63", "fl 014563", "sl 263", "tl 063", "jn 3"},
    // ou
    {"ld 2564", "fl 013564", "bt 012564", "gt 564"},
    // oa
    {"bt 012465", "ct 5", "gt 465", "ld 2465", "td 5", "cl 035", "fl 013465", "gl 5", "lf 5",
     "mn 0265", "sk 15", "sp 145"},
    // ai
    {"pn 6", "rn 6", "gn 6", "mn 0256", "pd 6", "wt 6", "fl 013456", "nl 6", "pl 0126", "rl 126",
     "sl 236", "tl 036", "fr 246", "pr 01246"},
}};

}  // namespace

WordTable wordvars() {
    WordTable t;
    t.digs = {"oo", "ee", "ea", "oi", "ou", "oa", "ai"};
    for (int d = 0; d < pairCount; ++d) {
        int k = 0;
        for (const std::string entry : entriesByPair[d]) {
            t.frames[d][k] = entry.substr(0, 2);
            t.fits[d][k] = entry.substr(3);
            ++k;
        }
        t.lastframe[d] = static_cast<short>(k - 1);
    }
    return t;
}

std::array<short, 26> endings() {
    //       a  b  c  d  e  f  g  h  i   j   k  l   m  n  o  p  q  r  s  t  u  v  w  x  y  z
    return {4, 5, 6, 4, 4, 7, 4, 5, 10, 10, 6, 10, 0, 5, 4, 5, 4, 8, 6, 7, 5, 5, 0, 5, 5, 5};
}

short findlet(const std::string& s) { return static_cast<short>(s.empty() ? -97 : s[0] - 97); }

void WordList::doword(const std::string& w) {
    if (std::find(wordlist.begin(), wordlist.end(), w) != wordlist.end()) return;
    wordtext += w + std::string(6 - w.size(), ' ');
    wordlist.push_back(w);
    ++wordcount;
}

WordList testwords(const WordTable& table) {
    WordList list;
    for (int d = 0; d < pairCount; ++d) {
        for (int k = 0; k <= table.lastframe[d]; ++k) {
            const std::string& frame = table.frames[d][k];
            // The pair's own digit first, then every digit of its fits (which end with it again).
            const std::string s = std::to_string(d) + table.fits[d][k];
            for (char digit : s)
                list.doword(frame.substr(0, 1) + table.digs[digit - '0'] + frame.substr(1, 1));
        }
    }
    return list;
}

}  // namespace lexova::dabbit
