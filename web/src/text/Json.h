#pragma once
// The little JSON and hexadecimal the page and the program exchange.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexova::web {

// A JSON string literal of UTF-8 text, quotes included.
std::string jsonString(std::string_view text);
std::string jsonStrings(const std::vector<std::string>& texts);
std::string jsonFlag(bool on);
// [a, b, c, d], for a rectangle.
std::string jsonInts(const std::array<int, 4>& numbers);
// A JSON array of `count` elements, element i given by each(i) as JSON text.
template <typename Each>
std::string jsonList(int count, Each each) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + each(i);
    return out + "]";
}
std::string hexOf(std::string_view bytes);
// The bytes of hexadecimal text; an odd or non-hex digit ends it.
std::string bytesOfHex(std::string_view hex);

}  // namespace lexova::web
