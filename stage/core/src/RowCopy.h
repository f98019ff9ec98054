#pragma once
// The inner loops of the picture copies: one row of bytes, with or without a transparent index.

#include <cstddef>
#include <cstdint>

namespace kinemo {

// Copies count bytes from src to dst, leaving dst where src holds `key`.
void CopyRowSkippingKey(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                        std::uint8_t key);

}  // namespace kinemo
