// picdump PICTURE: prints "W H BPP NCOLORS", NCOLORS lines "R G B", then H lines of W pixels,
// top row first: colour indices, or "R,G,B" for pictures deeper than 8 bits.
#include <cstdint>
#include <cstdio>
#include <string>

#include "kinemo_core/Dib.h"

namespace {

using kinemo::CDIB;

// Returns the colour index of a pixel up to 8 bits deep. Below 8 bits several pixels share the
// byte at PixelAddress, the leftmost in the highest bits, so the index has to be shifted down and
// masked.
int IndexAt(const CDIB& picture, int x, int y) {
    const int bits = picture.BitsPerPixel();
    const std::uint8_t byte = *picture.PixelAddress(x, y);
    if (bits == 8) {
        return byte;
    }
    const int perByte = 8 / bits;
    // With 4 bits, x = 0 gives shift 4 (the high half) and x = 1 gives 0. With 1 bit, x = 10 is
    // pixel 2 of its byte and gives shift 5.
    const int shift = 8 - bits * (x % perByte + 1);
    return (byte >> shift) & ((1 << bits) - 1);
}

void PrintColour(const CDIB& picture, int x, int y) {
    const std::uint8_t* p = picture.PixelAddress(x, y);
    if (picture.BitsPerPixel() == 16) {
        const int v = p[0] | (p[1] << 8);
        // Repeating the top bits below makes the range reach both ends: 31 becomes 248 | 7 = 255,
        // 16 becomes 132 and 0 stays 0.
        const auto expand = [](int five) { return (five << 3) | (five >> 2); };
        std::printf("%d,%d,%d", expand((v >> 10) & 31), expand((v >> 5) & 31), expand(v & 31));
    } else {
        // Deeper pixels lie in memory as blue, green, red, so the bytes are printed backwards.
        std::printf("%d,%d,%d", p[2], p[1], p[0]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picdump PICTURE\n");
        return 2;
    }
    CDIB picture;
    if (!picture.LoadFile(argv[1])) {
        // Goes to standard output, not stderr, because the test reads it through a pipe. Status 1
        // keeps a failed load apart from wrong usage, which gives 2.
        std::printf("load failed\n");
        return 1;
    }
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    const int colors = picture.NumColors();
    std::printf("%d %d %d %d\n", width, height, picture.BitsPerPixel(), colors);
    const kinemo::RgbQuad* table = picture.ColorTable();
    for (int i = 0; i < colors && i < CDIB::kColorEntries; ++i) {
        std::printf("%d %d %d\n", table[i].red, table[i].green, table[i].blue);
    }
    const bool indexed = picture.BitsPerPixel() <= 8;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x > 0) {
                std::putchar(' ');
            }
            if (indexed) {
                std::printf("%d", IndexAt(picture, x, y));
            } else {
                PrintColour(picture, x, y);
            }
        }
        std::putchar('\n');
    }
    return 0;
}
