#pragma once
// The variable-length-code LZW decoder of GIF image data, over the image's sub-blocks already
// joined into one run of bytes.

#include <cstddef>
#include <cstdint>

#include "kinemo_core/GifReader.h"

namespace kinemo {

struct LzwOutcome {
    GifDecodeResult result = GifDecodeResult::Ok;
    std::size_t bitsRead = 0;  // up to and including the code that ended decoding
    std::size_t produced = 0;  // bytes of pixels decoded, at most the output size
};

// Bytes the output buffer needs beyond `outputSize`: one whole string may be written past it.
inline constexpr std::size_t kLzwOutputSlack = 4096 + 16;
// Bytes the input needs beyond its data (read, never used).
inline constexpr std::size_t kLzwInputSlack = 4;

// Decodes codes of minimumCodeSize (2..8) from `data` (dataBytes long, followed by
// kLzwInputSlack readable bytes) into `out` (outputSize + kLzwOutputSlack writable bytes), in
// data order. Pixels past outputSize are discarded; the codes are still checked up to the end
// code. Uses the process-wide code tables: not re-entrant.
LzwOutcome DecodeLzw(const std::uint8_t* data, std::size_t dataBytes, int minimumCodeSize,
                     std::uint8_t* out, std::size_t outputSize);

}  // namespace kinemo
