/*
 * Carries bytes and player numbers between JavaScript values and C++ ones, copying both ways so
 * that neither side depends on the other's memory.
 */
#include "bind/JsValues.h"

#include <charconv>
#include <cstdint>

#include "roster/RosterRules.h"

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
    // The view only points into the engine's memory; building a new Uint8Array from it makes the
    // copy.
    return emscripten::val::global("Uint8Array").new_(view);
}

std::set<long long> playerNumbersOf(const emscripten::val& texts) {
    std::set<long long> numbers;
    for (const std::string& n : emscripten::vecFromJSArray<std::string>(texts)) {
        long long number = 0;
        const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), number);
        // For "12a" from_chars stops after 12, so the end check refuses it; a number too large for
        // long long fails the error check.
        if (roster::isPlayerNumber(n) && error == std::errc() && end == n.data() + n.size())
            numbers.insert(number);
    }
    return numbers;
}

}  // namespace lexova::web
