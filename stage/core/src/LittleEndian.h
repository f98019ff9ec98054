/*
 * Builds and splits integers byte by byte, so the result depends neither on the machine's byte
 * order nor on pointer alignment. No length is checked: the caller provides the two or four bytes.
 */
#pragma once
// Little-endian fields of the BMP and GIF headers.

#include <cstdint>

namespace kinemo {

inline std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t ReadU32(const std::uint8_t* p) {
    // Each byte is widened before its shift; a top byte of 0x80 moved up 24 places would not fit a
    // signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::int32_t ReadI32(const std::uint8_t* p) { return static_cast<std::int32_t>(ReadU32(p)); }

inline void WriteU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void WriteU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// Offsets of the fields of a 40-byte BITMAPINFOHEADER.
namespace dibfield {
inline constexpr int kSize = 0;
inline constexpr int kWidth = 4;
inline constexpr int kHeight = 8;
inline constexpr int kPlanes = 12;
inline constexpr int kBitCount = 14;
inline constexpr int kCompression = 16;
inline constexpr int kSizeImage = 20;
// Offsets 24 and 28, the two resolution fields, have no constant here.
inline constexpr int kColorsUsed = 32;
inline constexpr int kColorsImportant = 36;
}  // namespace dibfield

}  // namespace kinemo
