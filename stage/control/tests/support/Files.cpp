/*
 * Writes small BMP, WAVE and MIDI files byte by byte, and searches raw audio for its first sound.
 * The Put helpers fix the byte order whatever the host's is: low byte first for BMP and WAVE, high
 * byte first for MIDI lengths. Sizes are worked out before the headers that carry them, so the
 * writers go front to back and never seek.
 */
#include "support/Files.h"

#include <cmath>
#include <fstream>

namespace kinemo::test {

namespace {

void Put16(std::ofstream& out, std::uint32_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutBig32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

std::vector<Rgb> TestPalette() {
    std::vector<Rgb> palette(256);
    // Red equals the index, which alone keeps the entries distinct; entry 40 is (40, 24, 215).
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>((i * 7) & 0xFF),
                      static_cast<std::uint8_t>(255 - i)};
    return palette;
}

void WriteBmp(const std::string& path, int width, int height, const std::vector<Rgb>& palette,
              const std::function<std::uint8_t(int, int)>& index) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 takes 8.
    const int rowBytes = (width + 3) / 4 * 4;
    const std::uint32_t pixelOffset = 14 + 40 + 1024;
    std::ofstream out(path, std::ios::binary);
    out.write("BM", 2);
    Put32(out, pixelOffset + static_cast<std::uint32_t>(rowBytes * height));
    Put32(out, 0);
    Put32(out, pixelOffset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, 8);
    // Of the last six header fields only the two colour counts are set; the leading zero means
    // uncompressed pixels.
    for (int i = 0; i < 6; ++i) Put32(out, i == 4 || i == 5 ? 256 : 0);
    for (int i = 0; i < 256; ++i) {
        // A short palette is filled up with black, because pixelOffset counts on 256 entries of
        // four bytes.
        const Rgb c = i < static_cast<int>(palette.size()) ? palette[i] : Rgb{0, 0, 0};
        out.put(static_cast<char>(c.b));
        out.put(static_cast<char>(c.g));
        out.put(static_cast<char>(c.r));
        out.put(0);
    }
    // A positive height means the bottom row is stored first, so index is called from the last row
    // upwards.
    for (int row = height - 1; row >= 0; --row)
        for (int x = 0; x < rowBytes; ++x)
            out.put(static_cast<char>(x < width ? index(x, row) : 0));
}

void WriteWave(const std::string& path, double seconds) {
    const std::uint32_t rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    Put32(out, 36 + frames * 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, frames * 2);
    // The sine starts at zero, so the first sample is silent and the second is about 375.
    for (std::uint32_t i = 0; i < frames; ++i)
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                       3000 * std::sin(i * 2 * 3.14159265 * 440 / rate))));
}

void WriteMidi(const std::string& path) {
    std::string track;
    // Each note lasts 480 ticks (0x83 0x60 is 3 * 128 + 96), one quarter note at the header's
    // division of 0x01E0.
    for (const std::uint8_t note : {60, 64, 67, 72}) {
        track += std::string{0x00, static_cast<char>(0x90), static_cast<char>(note), 0x60};
        track += std::string{static_cast<char>(0x83), 0x60, static_cast<char>(0x80),
                             static_cast<char>(note), 0x40};
    }
    track += std::string{0x00, static_cast<char>(0xFF), 0x2F, 0x00};
    std::string file = "MThd";
    PutBig32(file, 6);
    file += std::string{0x00, 0x00, 0x00, 0x01, 0x01, static_cast<char>(0xE0)};
    file += "MTrk";
    PutBig32(file, static_cast<std::uint32_t>(track.size()));
    file += track;
    std::ofstream(path, std::ios::binary) << file;
}

long long FirstSoundAt(const std::string& path, long long from) {
    std::ifstream in(path, std::ios::binary);
    // Starts on a whole sample: from 5 reads at 4. A missing file or a lone last byte fails the
    // read and ends in -1.
    in.seekg(from - from % 2);
    std::int16_t sample = 0;
    for (long long at = from - from % 2; in.read(reinterpret_cast<char*>(&sample), 2); at += 2)
        if (sample != 0) return at;
    return -1;
}

}  // namespace kinemo::test
