/*
 * Loads a whole file, checks its RIFF frame and walks the chunks up to the first data chunk,
 * collecting format and samples. The byte helpers check no bounds, so readWave compares sizes
 * before it calls them.
 */
#include "wave_reader.h"

#include <fstream>
#include <iterator>

namespace {
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
    // The top byte is widened first, since shifting it as an int could run into the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
}  // namespace

double WaveInfo::seconds() const {
    // Samples are kept only for mono, so their count is the number of frames; other formats give
    // 0.
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
}

std::optional<WaveInfo> readWave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
    // The length test comes first, as the others read up to byte 11. A file cut short or with
    // extra bytes fails the size comparison.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || le32(b, 4) + 8 != b.size())
        return std::nullopt;
    WaveInfo info;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const std::size_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        // Subtracting, not adding, keeps a huge size from wrapping past the check.
        if (size > b.size() - body) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            info.formatTag = le16(b, body);
            info.channels = le16(b, body + 2);
            info.sampleRate = static_cast<int>(le32(b, body + 4));
            info.bitsPerSample = le16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            if (info.formatTag == 1 && info.bitsPerSample == 16 && info.channels == 1) {
                for (std::size_t i = 0; i + 1 < size; i += 2)
                    info.samples.push_back(static_cast<std::int16_t>(le16(b, body + i)) / 32768.0f);
            }
            return info;
        }
        // Chunks are padded to an even length: a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
