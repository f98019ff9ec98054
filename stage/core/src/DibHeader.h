#pragma once
// Filling in the 40-byte header of the pictures this library makes.

#include <cstdint>

namespace kinemo {

// Writes size 40, width, height, 1 plane, the depth, no compression, the image size, zero
// resolutions and 256 colours used and important.
void WriteDibHeader(std::uint8_t* header, std::int32_t width, std::int32_t height, int bitsPerPixel,
                    std::uint32_t imageSize);

}  // namespace kinemo
