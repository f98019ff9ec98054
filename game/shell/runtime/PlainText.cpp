/*
 * Decodes, splits, trims and measures text held as bytes, and reads numbers from it. codePointAt
 * is the base: it yields a code point with its length, and isUtf8, isBlank and characterEnd step
 * through a text by that length. The range tables are searched by inRanges, and characterEnd
 * combines them to find where one visible character stops, which leftCharacters repeats up to n
 * times. For files, decodeText gives the UTF-8 that the other functions work on. No state is kept
 * between calls.
 */
#include "runtime/PlainText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>

namespace lexova::plain {

namespace {
// The code point that starts at bytes[i] and its length in bytes; length 0 where the bytes there
// are no UTF-8 (a stray byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
struct CodePoint {
    // A NUL byte also has value 0, but with length 1, so callers must test the length and not the
    // value.
    char32_t value = 0;
    size_t length = 0;
};

// The index i must lie inside bytes. The lead byte gives the length and the top bits, and each
// following byte adds six more: C3 A9 starts with 3, and 3 * 64 + 0x29 is U+00E9.
CodePoint codePointAt(std::string_view bytes, size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead >= 0xC0 && lead < 0xE0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF8) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        // A continuation byte (80..BF) or F8..FF cannot start a sequence.
        return {};
    }
    // This must come before the loop, which reads up to bytes[i + length - 1] without a further
    // check.
    if (i + length > bytes.size()) return {};
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) return {};
        value = (value << 6) | (next & 0x3F);
    }
    // The smallest value for each length turns away overlong forms: C0 80 decodes to 0, which is
    // below 0x80 and so is no UTF-8 here.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, length};
}

// Stops at the first bad sequence. An empty text counts as valid.
bool isUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = codePointAt(bytes, i).length;
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Writes at most three bytes, so c must be below 0x10000. The one caller passes Windows-1252
// characters, of which U+2122 is the highest. The euro sign, 0x20AC, comes out as E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What keeps characters together, as far as names typed in a classroom need it.
struct Range {
    // Both ends belong to the range.
    char32_t first;
    char32_t last;
};

// Needs ranges in ascending order without overlap. upper_bound finds the first range that starts
// after c, so only the one before it can hold c. For U+0301 in kMarks that is 0300..036F, which
// does; U+0400 gets the same range but lies past its end.
bool inRanges(char32_t c, const Range* begin, const Range* end) {
    const Range* it =
        std::upper_bound(begin, end, c, [](char32_t v, const Range& r) { return v < r.first; });
    return it != begin && c <= (it - 1)->last;
}

// The characters that belong to the character before them: Unicode 14's combining marks, vowel
// signs and other extending and spacing marks of every script, the zero width non-joiner,
// variation selectors, emoji skin tones and the tag characters of subdivision flags (the same
// characters Qt's boundary finder keeps together). Unassigned code points between two ranges
// join them, which keeps the table short. Sorted, for the binary search.
// clang-format off
constexpr Range kMarks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0711, 0x0711},
    {0x0730, 0x074A}, {0x07A6, 0x07B0}, {0x07EB, 0x07F3}, {0x07FD, 0x07FD}, {0x0816, 0x0819},
    {0x081B, 0x0823}, {0x0825, 0x0827}, {0x0829, 0x082D}, {0x0859, 0x085B}, {0x0898, 0x089F},
    {0x08CA, 0x08E1}, {0x08E3, 0x0903}, {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0951, 0x0957},
    {0x0962, 0x0963}, {0x0981, 0x0983}, {0x09BC, 0x09BC}, {0x09BE, 0x09CD}, {0x09D7, 0x09D7},
    {0x09E2, 0x09E3}, {0x09FE, 0x0A03}, {0x0A3C, 0x0A51}, {0x0A70, 0x0A71}, {0x0A75, 0x0A75},
    {0x0A81, 0x0A83}, {0x0ABC, 0x0ABC}, {0x0ABE, 0x0ACD}, {0x0AE2, 0x0AE3}, {0x0AFA, 0x0B03},
    {0x0B3C, 0x0B3C}, {0x0B3E, 0x0B57}, {0x0B62, 0x0B63}, {0x0B82, 0x0B82}, {0x0BBE, 0x0BCD},
    {0x0BD7, 0x0BD7}, {0x0C00, 0x0C04}, {0x0C3C, 0x0C3C}, {0x0C3E, 0x0C56}, {0x0C62, 0x0C63},
    {0x0C81, 0x0C83}, {0x0CBC, 0x0CBC}, {0x0CBE, 0x0CD6}, {0x0CE2, 0x0CE3}, {0x0D00, 0x0D03},
    {0x0D3B, 0x0D3C}, {0x0D3E, 0x0D4D}, {0x0D57, 0x0D57}, {0x0D62, 0x0D63}, {0x0D81, 0x0D83},
    {0x0DCA, 0x0DDF}, {0x0DF2, 0x0DF3}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x0EB1, 0x0EB1}, {0x0EB3, 0x0EBC}, {0x0EC8, 0x0ECD}, {0x0F18, 0x0F19}, {0x0F35, 0x0F35},
    {0x0F37, 0x0F37}, {0x0F39, 0x0F39}, {0x0F3E, 0x0F3F}, {0x0F71, 0x0F84}, {0x0F86, 0x0F87},
    {0x0F8D, 0x0FBC}, {0x0FC6, 0x0FC6}, {0x102D, 0x1037}, {0x1039, 0x103E}, {0x1056, 0x1059},
    {0x105E, 0x1060}, {0x1071, 0x1074}, {0x1082, 0x1082}, {0x1084, 0x1086}, {0x108D, 0x108D},
    {0x109D, 0x109D}, {0x135D, 0x135F}, {0x1712, 0x1715}, {0x1732, 0x1734}, {0x1752, 0x1753},
    {0x1772, 0x1773}, {0x17B4, 0x17D3}, {0x17DD, 0x17DD}, {0x180B, 0x180D}, {0x180F, 0x180F},
    {0x1885, 0x1886}, {0x18A9, 0x18A9}, {0x1920, 0x193B}, {0x1A17, 0x1A1B}, {0x1A55, 0x1A60},
    {0x1A62, 0x1A62}, {0x1A65, 0x1A7F}, {0x1AB0, 0x1B04}, {0x1B34, 0x1B44}, {0x1B6B, 0x1B73},
    {0x1B80, 0x1B82}, {0x1BA1, 0x1BAD}, {0x1BE6, 0x1BF3}, {0x1C24, 0x1C37}, {0x1CD0, 0x1CD2},
    {0x1CD4, 0x1CE8}, {0x1CED, 0x1CED}, {0x1CF4, 0x1CF4}, {0x1CF7, 0x1CF9}, {0x1DC0, 0x1DFF},
    {0x200C, 0x200C}, {0x20D0, 0x20F0}, {0x2CEF, 0x2CF1}, {0x2D7F, 0x2D7F}, {0x2DE0, 0x2DFF},
    {0x302A, 0x302F}, {0x3099, 0x309A}, {0xA66F, 0xA672}, {0xA674, 0xA67D}, {0xA69E, 0xA69F},
    {0xA6F0, 0xA6F1}, {0xA802, 0xA802}, {0xA806, 0xA806}, {0xA80B, 0xA80B}, {0xA823, 0xA827},
    {0xA82C, 0xA82C}, {0xA880, 0xA881}, {0xA8B4, 0xA8C5}, {0xA8E0, 0xA8F1}, {0xA8FF, 0xA8FF},
    {0xA926, 0xA92D}, {0xA947, 0xA953}, {0xA980, 0xA983}, {0xA9B3, 0xA9C0}, {0xA9E5, 0xA9E5},
    {0xAA29, 0xAA36}, {0xAA43, 0xAA43}, {0xAA4C, 0xAA4D}, {0xAA7C, 0xAA7C}, {0xAAB0, 0xAAB0},
    {0xAAB2, 0xAAB4}, {0xAAB7, 0xAAB8}, {0xAABE, 0xAABF}, {0xAAC1, 0xAAC1}, {0xAAEB, 0xAAEF},
    {0xAAF5, 0xAAF6}, {0xABE3, 0xABEA}, {0xABEC, 0xABED}, {0xFB1E, 0xFB1E}, {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F}, {0xFF9E, 0xFF9F}, {0x101FD, 0x101FD}, {0x102E0, 0x102E0}, {0x10376, 0x1037A},
    {0x10A01, 0x10A0F}, {0x10A38, 0x10A3F}, {0x10AE5, 0x10AE6}, {0x10D24, 0x10D27},
    {0x10EAB, 0x10EAC}, {0x10F46, 0x10F50}, {0x10F82, 0x10F85}, {0x11000, 0x11002},
    {0x11038, 0x11046}, {0x11070, 0x11070}, {0x11073, 0x11074}, {0x1107F, 0x11082},
    {0x110B0, 0x110BA}, {0x110C2, 0x110C2}, {0x11100, 0x11102}, {0x11127, 0x11134},
    {0x11145, 0x11146}, {0x11173, 0x11173}, {0x11180, 0x11182}, {0x111B3, 0x111C0},
    {0x111C9, 0x111CC}, {0x111CE, 0x111CF}, {0x1122C, 0x11237}, {0x1123E, 0x1123E},
    {0x112DF, 0x112EA}, {0x11300, 0x11303}, {0x1133B, 0x1133C}, {0x1133E, 0x1134D},
    {0x11357, 0x11357}, {0x11362, 0x11374}, {0x11435, 0x11446}, {0x1145E, 0x1145E},
    {0x114B0, 0x114C3}, {0x115AF, 0x115C0}, {0x115DC, 0x115DD}, {0x11630, 0x11640},
    {0x116AB, 0x116B7}, {0x1171D, 0x1171F}, {0x11722, 0x1172B}, {0x1182C, 0x1183A},
    {0x11930, 0x1193E}, {0x11940, 0x11940}, {0x11942, 0x11943}, {0x119D1, 0x119E0},
    {0x119E4, 0x119E4}, {0x11A01, 0x11A0A}, {0x11A33, 0x11A39}, {0x11A3B, 0x11A3E},
    {0x11A47, 0x11A47}, {0x11A51, 0x11A5B}, {0x11A8A, 0x11A99}, {0x11C2F, 0x11C3F},
    {0x11C92, 0x11CB6}, {0x11D31, 0x11D45}, {0x11D47, 0x11D47}, {0x11D8A, 0x11D97},
    {0x11EF3, 0x11EF6}, {0x16AF0, 0x16AF4}, {0x16B30, 0x16B36}, {0x16F4F, 0x16F4F},
    {0x16F51, 0x16F92}, {0x16FE4, 0x16FF1}, {0x1BC9D, 0x1BC9E}, {0x1CF00, 0x1CF46},
    {0x1D165, 0x1D169}, {0x1D16D, 0x1D172}, {0x1D17B, 0x1D182}, {0x1D185, 0x1D18B},
    {0x1D1AA, 0x1D1AD}, {0x1D242, 0x1D244}, {0x1DA00, 0x1DA36}, {0x1DA3B, 0x1DA6C},
    {0x1DA75, 0x1DA75}, {0x1DA84, 0x1DA84}, {0x1DA9B, 0x1DAAF}, {0x1E000, 0x1E02A},
    {0x1E130, 0x1E136}, {0x1E2AE, 0x1E2AE}, {0x1E2EC, 0x1E2EF}, {0x1E8D0, 0x1E8D6},
    {0x1E944, 0x1E94A}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE01EF}
};
// clang-format on

// Controls and format characters that stand alone: no mark joins them.
constexpr Range kControls[] = {{0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD},
                               {0x061C, 0x061C}, {0x180E, 0x180E}, {0x200B, 0x200B},
                               {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F},
                               {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFFB}};

// Pictographs, which a zero width joiner joins into one emoji (a family, a profession).
constexpr Range kPictographs[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE},   {0x203C, 0x203C},   {0x2049, 0x2049},  {0x2122, 0x2122},
    {0x2139, 0x2139}, {0x2194, 0x21AA},   {0x231A, 0x23FF},   {0x25AA, 0x25FE},  {0x2600, 0x27BF},
    {0x2934, 0x2935}, {0x2B05, 0x2B55},   {0x3030, 0x3030},   {0x303D, 0x303D},  {0x3297, 0x3297},
    {0x3299, 0x3299}, {0x1F000, 0x1F1E5}, {0x1F200, 0x1F3FA}, {0x1F400, 0x1FFFD}};

// Stands in neither kMarks nor kControls, because characterEnd has to tell it from other marks: it
// extends a character and may also let a pictograph follow.
constexpr char32_t kZeroWidthJoiner = 0x200D;

// Takes the table's size from its type, so a table can grow without a count to keep in step.
template <size_t N>
bool in(char32_t c, const Range (&ranges)[N]) {
    return inRanges(c, ranges, ranges + N);
}

// These lie in a gap of kPictographs, so a flag is never treated as a pictograph.
bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// The end of the character that starts at byte i.
size_t characterEnd(std::string_view s, size_t i) {
    const CodePoint first = codePointAt(s, i);
    if (first.length == 0) return i + 1;  // a byte that is no UTF-8 stands for itself
    size_t end = i + first.length;
    // Must come before the test for controls, which would end the character after the CR and part
    // it from its LF.
    if (first.value == '\r') return end < s.size() && s[end] == '\n' ? end + 1 : end;
    if (in(first.value, kControls)) return end;
    // Three facts carry the loop: whether the character is still a pictograph that can be joined,
    // whether the last code point was a joiner, and whether a first regional indicator still waits
    // for its second.
    bool pictograph = in(first.value, kPictographs);
    bool afterJoiner = false;
    bool flagOpen = isRegionalIndicator(first.value);
    while (end < s.size()) {
        const CodePoint next = codePointAt(s, end);
        // A bad byte ends this character and becomes one of its own on the next call.
        if (next.length == 0) break;
        if (next.value == kZeroWidthJoiner || in(next.value, kMarks)) {
            // A pictograph is joined only directly after the joiner. A mark or second joiner in
            // between ends that chance for good.
            if (afterJoiner) pictograph = false;
            afterJoiner = next.value == kZeroWidthJoiner;
        } else if (afterJoiner && pictograph && in(next.value, kPictographs)) {
            // pictograph stays true, so chains go on: man, joiner, woman, joiner, girl is one
            // character of 4 + 3 + 4 + 3 + 4 = 18 bytes.
            afterJoiner = false;
        } else if (flagOpen && isRegionalIndicator(next.value)) {
            // Two regional indicators make one flag.
        } else {
            break;
        }
        // Whatever follows the first indicator closes the flag, so four indicators in a row make
        // two flags and not one long character.
        flagOpen = false;
        end += next.length;
    }
    return end;
}
}  // namespace

std::string decodeText(std::string_view bytes) {
    // The choice holds for the whole text: a single bad byte makes every byte be read as
    // Windows-1252, even those that form valid UTF-8 sequences.
    if (isUtf8(bytes)) {
        if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            bytes.remove_prefix(kByteOrderMark.size());
        return std::string(bytes);
    }
    std::string text;
    // Only an estimate: some characters take three bytes, and the string then grows by itself.
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Byte 93 takes entry 0x13 of the table, U+201C; byte E9 is outside it and stays U+00E9.
        appendUtf8(text, b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char32_t(b));
    }
    return text;
}

bool isText(std::string_view bytes) {
    // Comes first because a NUL byte is valid UTF-8 and isUtf8 would accept it.
    if (bytes.find('\0') != std::string_view::npos) return false;
    if (isUtf8(bytes)) return true;
    return bytes.find_first_of("\x81\x8d\x8f\x90\x9d") == std::string_view::npos;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Skips the LF of a pair, which would otherwise add an empty line. "a", CR LF, CR LF, "b"
        // gives "a", "" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A text that ends with a line end gets no extra empty line, and an empty text has no lines.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string trimSpaces(std::string_view s) {
    const size_t first = s.find_first_not_of(' ');
    // With spaces only, first is npos and the substr below would throw.
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

bool isBlank(std::string_view utf8) {
    constexpr Range kWhiteSpace[] = {
        {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
        {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};
    for (size_t i = 0; i < utf8.size();) {
        const CodePoint c = codePointAt(utf8, i);
        // A byte that is no UTF-8 counts as visible, so such a text is not blank.
        if (c.length == 0 || !in(c.value, kWhiteSpace)) return false;
        i += c.length;
    }
    return true;
}

std::string leftCharacters(std::string_view utf8, int n) {
    size_t end = 0;
    // An n of 0 or less gives an empty text, and an n beyond the end gives all of it. For "e" with
    // a separate acute accent, n = 1 keeps three bytes.
    for (int i = 0; i < n && end < utf8.size(); ++i) end = characterEnd(utf8, end);
    return std::string(utf8.substr(0, end));
}

// Finds the extent of the number by hand and gives only that part to the stream. " -12.5kg" reads
// as -12.5, and "1e5" as 1, since an exponent is not taken.
double val(std::string_view s) {
    size_t i = 0;
    const auto digitAt = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (digitAt(i)) ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (digitAt(i)) ++i, digits = true;
    }
    // A sign or a point alone is no number.
    if (!digits) return 0;
    // Read in the C locale whatever the program's: a decimal point is always a point.
    std::istringstream number{std::string(s.substr(start, i - start))};
    number.imbue(std::locale::classic());
    double value = 0;
    number >> value;
    // On overflow the stream fails and stores the largest double with the number's sign; this
    // turns it into infinity of that sign.
    if (number.fail() && std::fabs(value) >= std::numeric_limits<double>::max())
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    return value;
}

}  // namespace lexova::plain
