/*
 * Writes JSON values as text and converts bytes to hex and back. The array writers build on the
 * single-value ones, and hexOf's output read by bytesOfHex gives the same bytes again.
 */
#include "text/Json.h"

namespace lexova::web {

std::string jsonString(std::string_view text) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters below 0x20.
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20) {
            out += "\\u00";
            out += digits[b >> 4];
            out += digits[b & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string jsonStrings(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (size_t i = 0; i < texts.size(); ++i) out += (i ? "," : "") + jsonString(texts[i]);
    return out + "]";
}

std::string jsonFlag(bool on) { return on ? "true" : "false"; }

std::string jsonInts(const std::array<int, 4>& numbers) {
    return jsonList(4, [&](int i) { return std::to_string(numbers[static_cast<size_t>(i)]); });
}

std::string hexOf(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

namespace {
int nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string bytesOfHex(std::string_view hex) {
    std::string out;
    out.reserve(hex.size() / 2);
    // An odd last digit is ignored, and a bad digit ends the result there: "0a4" and "0ax141" both
    // give the single byte 0x0a.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = nibble(hex[i]);
        const int low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) break;
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

}  // namespace lexova::web
