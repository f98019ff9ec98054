#pragma once
// How values cross to the page that embind has no type for: bytes as a Uint8Array of their own
// (copied, so that they outlive the call), a file that is not there as null, a list as an array
// of its registered elements.

#include <emscripten/val.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lexova::web {

// The bytes of a Uint8Array; nothing for null or undefined.
std::optional<std::string> bytesOf(const emscripten::val& bytes);
// A Uint8Array holding a copy of `bytes`.
emscripten::val jsBytes(std::string_view bytes);

// The player numbers of an array of texts ("3", "12"); a text that is no player number is left out.
std::set<long long> playerNumbersOf(const emscripten::val& texts);

template <typename T>
emscripten::val jsList(const std::vector<T>& items) {
    emscripten::val list = emscripten::val::array();
    for (const T& item : items) list.call<void>("push", emscripten::val(item));
    return list;
}

}  // namespace lexova::web
