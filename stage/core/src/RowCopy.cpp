#include "RowCopy.h"

#include <cstring>

namespace kinemo {

namespace {
// Sixteen pixels at a time: equal-to-key lanes keep the destination byte. The generic vector
// type lets the compiler pick the machine's byte compare and select.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));

inline Bytes16 Load(const std::uint8_t* p) {
    Bytes16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store(std::uint8_t* p, Bytes16 v) { std::memcpy(p, &v, sizeof v); }

inline Bytes16 Select(Bytes16 dst, Bytes16 src, Bytes16 key) {
    const auto keep = reinterpret_cast<Bytes16>(src == key);
    return (dst & keep) | (src & ~keep);
}
}  // namespace

void CopyRowSkippingKey(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                        std::uint8_t key) {
    const Bytes16 keys = Bytes16{} + key;
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const Bytes16 a = Select(Load(dst + i), Load(src + i), keys);
        const Bytes16 b = Select(Load(dst + i + 16), Load(src + i + 16), keys);
        Store(dst + i, a);
        Store(dst + i + 16, b);
    }
    if (i + 16 <= count) {
        Store(dst + i, Select(Load(dst + i), Load(src + i), keys));
        i += 16;
    }
    if (i < count && count >= 16) {
        // Selecting an already selected byte again gives the same byte, so the last sixteen
        // may overlap what is done.
        const std::size_t last = count - 16;
        Store(dst + last, Select(Load(dst + last), Load(src + last), keys));
        return;
    }
    for (; i < count; ++i) {
        if (src[i] != key) {
            dst[i] = src[i];
        }
    }
}

}  // namespace kinemo
