// Identities and versions as text.
#include <cstdio>

#include "kinemo/kinemo.h"

namespace kinemo {

std::string VersionToString(const KinemoVersion& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.build) +
           "." + std::to_string(v.revision);
}

std::string GuidToString(const GUID& g) {
    // 38 characters of text and the terminating null.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
                  g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

bool GuidFromString(const std::string& text, GUID* guid) {
    unsigned d1 = 0, d2 = 0, d3 = 0, b[8] = {};
    char close = 0;
    // sscanf ignores what follows its last conversion, so the length check is what refuses
    // trailing text. Twelve conversions are eleven hex fields plus the closing character, which
    // shows that the whole pattern was read.
    if (text.size() != 38 ||
        std::sscanf(text.c_str(), "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x%c", &d1, &d2, &d3, &b[0],
                    &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &close) != 12 ||
        close != '}')
        return false;
    // Written only after the full match, so a refused text leaves *guid as it was. %x stores into
    // unsigned int, hence the temporaries and the narrowing here.
    guid->Data1 = d1;
    guid->Data2 = static_cast<std::uint16_t>(d2);
    guid->Data3 = static_cast<std::uint16_t>(d3);
    for (int i = 0; i < 8; ++i) guid->Data4[i] = static_cast<std::uint8_t>(b[i]);
    return true;
}

}  // namespace kinemo
