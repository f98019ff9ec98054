#include "bind/JsValues.h"

#include <cstdint>

namespace lexova::web {

std::optional<std::string> bytesOf(const emscripten::val& bytes) {
    if (bytes.isNull() || bytes.isUndefined()) return std::nullopt;
    const std::vector<std::uint8_t> copy =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    return std::string(copy.begin(), copy.end());
}

emscripten::val jsBytes(std::string_view bytes) {
    const emscripten::val view = emscripten::val(emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())));
    return emscripten::val::global("Uint8Array").new_(view);
}

}  // namespace lexova::web
