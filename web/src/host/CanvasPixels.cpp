#include "host/CanvasPixels.h"

#include "kinemo_core/ColorLookup.h"

namespace lexova::web {

const std::uint8_t* canvasPixels(const kinemo::CKinemoStage& stage,
                                 std::vector<std::uint32_t>& pixels) {
    const kinemo::CDIB* buffer = stage.StageBuffer();
    if (buffer == nullptr || !buffer->HasPixels()) return nullptr;
    const int width = buffer->GetWidth();
    const int height = buffer->GetHeight();
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    kinemo::ArgbLookup lookup = kinemo::BuildArgbLookup(*buffer);
    // 0xAARRGGBB in a little-endian word is B, G, R, A in memory; the canvas wants R, G, B, A.
    for (std::uint32_t& argb : lookup)
        argb = (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
    kinemo::ExpandToArgb(*buffer, lookup, {0, 0, width, height}, pixels.data(),
                         static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    return reinterpret_cast<const std::uint8_t*>(pixels.data());
}

}  // namespace lexova::web
