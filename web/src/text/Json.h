#pragma once
// The little JSON and hexadecimal the page and the program exchange.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexova::web {

// A JSON string literal of UTF-8 text, quotes included.
std::string jsonString(std::string_view text);
std::string jsonStrings(const std::vector<std::string>& texts);
std::string hexOf(std::string_view bytes);
// The bytes of hexadecimal text; an odd or non-hex digit ends it.
std::string bytesOfHex(std::string_view hex);

}  // namespace lexova::web
