/*
 * Turns a float signal into a 16-bit mono RIFF file: a 44-byte header, then the samples in order.
 * Both helpers send the low byte first, whatever the host's byte order.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {
void put32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                       char((v >> 24) & 0xff)};
    out.write(b, 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(b, 2);
}
}  // namespace

bool writeWave(const std::string& path, const Signal& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // RIFF's size leaves out its own first eight bytes: 100 samples give 36 + 200 = 236.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float v : samples) {
        // Clamping before scaling keeps the value within 16 bits: 1.5 becomes 32767, and -1.0
        // becomes -32767.
        const long q = std::lround(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    // Flushing here lets a late write error reach the result; the destructor would swallow it.
    return static_cast<bool>(out.flush());
}

}  // namespace soundgen
