#include "LzwDecoder.h"

#include <cstring>

namespace kinemo {

namespace {

constexpr int kMaxCodes = 4096;
constexpr int kMaxCodeWidth = 12;

// A table string is a run of earlier output: the string of code c was first written at
// g_position[c] and is g_length[c] bytes long, so emitting it is one copy from the output
// itself, with no chain to unwind.
std::uint32_t g_position[kMaxCodes];
std::uint16_t g_length[kMaxCodes];

struct CodeReader {
    const std::uint8_t* data;
    std::size_t totalBits;
    std::size_t bit = 0;

    bool Next(int width, unsigned mask, unsigned& code) {
        if (bit + static_cast<std::size_t>(width) > totalBits) {
            return false;
        }
        std::uint32_t word;
        std::memcpy(&word, data + (bit >> 3), sizeof word);
        code = (word >> (bit & 7)) & mask;
        bit += static_cast<std::size_t>(width);
        return true;
    }
};

struct CodeWidth {
    int minimum;
    int width;
    unsigned limit;
    unsigned mask;

    explicit CodeWidth(int minimumCodeSize) : minimum(minimumCodeSize) { Reset(); }
    void Reset() {
        width = minimum + 1;
        limit = 1u << width;
        mask = limit - 1;
    }
    // Called after a table entry was added: widens when the next code needs another bit.
    void Grow(unsigned next) {
        if (next == limit && width < kMaxCodeWidth) {
            ++width;
            limit <<= 1;
            mask = limit - 1;
        }
    }
};

// Copies a string of `length` bytes from earlier output. Short strings move as one 16-byte
// block: its load happens before its store, and every byte it needs lies before `to`.
inline void CopyString(std::uint8_t* out, std::size_t to, std::size_t from, std::size_t length) {
    if (length <= 16) {
        std::uint8_t block[16];
        std::memcpy(block, out + from, 16);
        std::memcpy(out + to, block, 16);
    } else {
        std::memcpy(out + to, out + from, length);
    }
}

}  // namespace

LzwOutcome DecodeLzw(const std::uint8_t* data, std::size_t dataBytes, int minimumCodeSize,
                     std::uint8_t* out, std::size_t outputSize) {
    const unsigned clear = 1u << minimumCodeSize;
    const unsigned end = clear + 1;
    unsigned next = clear + 2;
    CodeWidth code(minimumCodeSize);
    CodeReader reader{data, dataBytes * 8};
    bool hasPrevious = false;
    std::size_t previousPosition = 0;
    std::size_t previousLength = 0;
    std::size_t written = 0;
    LzwOutcome outcome;

    const auto finish = [&](GifDecodeResult result) {
        outcome.result = result;
        outcome.bitsRead = reader.bit;
        outcome.produced = written < outputSize ? written : outputSize;
        return outcome;
    };

    // Once the output is full the codes are only checked, up to the end code: nothing more is
    // written, and the table entries added from then on are never emitted.
    for (;;) {
        unsigned c;
        if (!reader.Next(code.width, code.mask, c)) {
            return finish(GifDecodeResult::DataEnded);
        }
        const bool room = written < outputSize;
        std::size_t length;
        if (c < clear) {
            if (room) {
                out[written] = static_cast<std::uint8_t>(c);
            }
            length = 1;
        } else if (c == clear) {
            next = clear + 2;
            code.Reset();
            hasPrevious = false;
            continue;
        } else if (c == end) {
            return finish(GifDecodeResult::Ok);
        } else if (c > next) {
            return finish(GifDecodeResult::CodeOutOfRange);
        } else if (c == next) {
            // The code being defined: the previous string and its own first byte.
            if (!hasPrevious) {
                return finish(GifDecodeResult::FirstCodeUndefined);
            }
            length = previousLength + 1;
            if (room) {
                CopyString(out, written, previousPosition, previousLength);
                out[written + previousLength] = out[previousPosition];
            }
        } else {
            length = g_length[c];
            if (room) {
                CopyString(out, written, g_position[c], length);
            }
        }
        if (hasPrevious && next < kMaxCodes) {
            g_position[next] = static_cast<std::uint32_t>(previousPosition);
            g_length[next] = static_cast<std::uint16_t>(previousLength + 1);
            ++next;
            code.Grow(next);
        }
        hasPrevious = true;
        previousPosition = written;
        previousLength = length;
        written += length;
    }
}

}  // namespace kinemo
