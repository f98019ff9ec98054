/*
 * Converts a game record to and from its fixed-length binary form: little-endian numbers and
 * space-padded word slots, with no tags or separators. Fields are found by position alone, so
 * encode() and decode() must handle them in the same order and widths. The word methods keep each
 * slot at its full length in memory too.
 */
#include "records/GameRecord.h"

#include <cstring>

namespace lexova {

namespace {
class Writer {
  public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
    void i16(int16_t v) {
        const auto u = static_cast<uint16_t>(v);
        // Low byte first, by shifting, so the host's byte order doesn't matter: -2 is 0xFFFE and
        // goes out as FE FF.
        out_.push_back(static_cast<uint8_t>(u & 0xFF));
        out_.push_back(static_cast<uint8_t>(u >> 8));
    }
    void f64(double v) {
        uint64_t u = 0;
        // Copies the bits unchanged; a cast would convert the value and lose its fraction.
        std::memcpy(&u, &v, sizeof u);
        for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    void text(const std::string& s, size_t length) {
        for (size_t i = 0; i < length; ++i)
            out_.push_back(i < s.size() ? static_cast<uint8_t>(s[i]) : uint8_t{' '});
    }

  private:
    std::vector<uint8_t>& out_;
};

// Moves through the bytes without knowing where they end, so the caller must supply enough for
// every field read.
class Reader {
  public:
    explicit Reader(const uint8_t* p) : p_(p) {}
    int16_t i16() {
        const auto u = static_cast<uint16_t>(p_[0] | (p_[1] << 8));
        p_ += 2;
        return static_cast<int16_t>(u);
    }
    double f64() {
        uint64_t u = 0;
        for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p_[i]) << (8 * i);
        p_ += 8;
        double v = 0;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }
    std::string text(size_t length) {
        std::string s(reinterpret_cast<const char*>(p_), length);
        p_ += length;
        return s;
    }

  private:
    const uint8_t* p_;
};
}  // namespace

GameRecord GameRecord::emptyHeader() {
    GameRecord header;
    // NUL bytes, unlike the spaces of clearWords(); word() trims spaces only and would return
    // them.
    for (auto& w : header.words) w = std::string(kWordSlotLength, '\0');
    return header;
}

// Cuts a long word and pads a short one to the slot length; at() throws for an index out of range.
void GameRecord::setWord(int i, const std::string& w) {
    std::string slot = w.substr(0, kWordSlotLength);
    slot.resize(kWordSlotLength, ' ');
    words.at(static_cast<size_t>(i)) = slot;
}

std::string GameRecord::word(int i) const {
    const std::string& slot = words[static_cast<size_t>(i)];
    const size_t first = slot.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // A slot holding "  cat  " has its first letter at 2 and its last at 4, so 3 characters are
    // taken.
    return slot.substr(first, slot.find_last_not_of(' ') - first + 1);
}

void GameRecord::clearWords() {
    for (auto& w : words) w = std::string(kWordSlotLength, ' ');
}

std::vector<uint8_t> GameRecord::encode(int reclen) const {
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(reclen));
    Writer w(out);
    w.f64(started);
    w.i16(wordoption);
    w.i16(skill);
    for (const auto& word : words) w.text(word, kWordSlotLength);
    w.i16(errors);
    w.f64(finished);
    w.i16(gamecount);
    w.i16(pauses);
    if (reclen >= kDabbitReclen)
        for (int16_t p : pairs) w.i16(p);
    // Brings the record to exactly reclen bytes, filling any space after the last field with
    // zeros.
    out.resize(static_cast<size_t>(reclen), 0);
    return out;
}

GameRecord GameRecord::decode(const uint8_t* bytes, int reclen) {
    GameRecord r;
    Reader in(bytes);
    r.started = in.f64();
    r.wordoption = in.i16();
    r.skill = in.i16();
    for (auto& word : r.words) word = in.text(kWordSlotLength);
    r.errors = in.i16();
    r.finished = in.f64();
    r.gamecount = in.i16();
    r.pauses = in.i16();
    // For a shorter record the pairs keep their initial values.
    if (reclen >= kDabbitReclen)
        for (auto& p : r.pairs) p = in.i16();
    return r;
}

}  // namespace lexova
