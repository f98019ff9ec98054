/*
 * Works out how long a wave file plays by walking its RIFF chunks, without decoding any sound. The
 * format chunk gives the byte rate and the data chunk then gives the byte count, so the format
 * must come first. Every failure ends in nullopt.
 */
#include "play/WaveLength.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace lexova {

namespace {

std::uint32_t littleEndian(const char* bytes, int count) {
    std::uint32_t value = 0;
    // Starts at the last, most significant byte: 0x10 0x27 gives 0x27, then 0x2710, which is
    // 10000.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

std::string withExtension(const std::string& sound) {
    const std::size_t name = sound.find_last_of('/');
    // The search starts at the last slash, so a dot in a folder name does not count as an
    // extension.
    const std::size_t dot = sound.find('.', name == std::string::npos ? 0 : name);
    return dot == std::string::npos ? sound + ".wav" : sound;
}

}  // namespace

std::optional<int> waveMillis(const std::string& sound) {
    std::ifstream in(withExtension(sound), std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string(riff.data(), 4) != "RIFF" ||
        std::string(riff.data() + 8, 4) != "WAVE")
        return std::nullopt;
    // Chunks follow one another, each an id, a 32-bit size and its bytes (padded to even).
    std::uint32_t bytesPerSecond = 0;
    std::array<char, 8> chunk{};
    while (in.read(chunk.data(), chunk.size())) {
        const std::string id(chunk.data(), 4);
        const std::uint32_t size = littleEndian(chunk.data() + 4, 4);
        if (id == "fmt ") {
            std::array<char, 16> format{};
            if (size < format.size() || !in.read(format.data(), format.size())) break;
            if (littleEndian(format.data(), 2) != 1) break;  // compressed: no fixed byte rate
            bytesPerSecond = littleEndian(format.data() + 8, 4);
            in.seekg(size - format.size() + size % 2, std::ios::cur);
        } else if (id == "data") {
            if (bytesPerSecond == 0) break;
            // Adding the rate less one rounds up: 11026 bytes at 11025 a second give 1001. The
            // product needs 64 bits.
            return static_cast<int>((std::uint64_t{size} * 1000 + bytesPerSecond - 1) /
                                    bytesPerSecond);
        } else {
            in.seekg(size + size % 2, std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace lexova
