#pragma once
// The inner loops of the picture copies. The plain scalar loops here are the reference: a build
// with KINEMO_VECTOR_COPIES (the default) replaces them, where the processor allows, by the
// vector loops of VectorCopy.cpp, which give the same bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kinemo {

using RowCopyFunction = void (*)(std::uint8_t*, const std::uint8_t*, std::size_t, std::uint8_t);

// Copies count bytes from src to dst, leaving dst where src holds `key`. src and dst must not
// overlap. Uses the widest byte vectors the processor has (chosen once at start-up).
void CopyRowSkippingKey(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                        std::uint8_t key);

// The same copy one byte at a time, left to right: the reference the vector copies must match,
// and exact in that order even when the rows overlap.
void CopyRowSkippingKeyScalar(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                              std::uint8_t key);

// Eight gathered bytes whose columns lie within 16 bytes from `base`: one byte shuffle.
struct GatherChunk {
    std::int32_t base;
    std::uint8_t offsets[16];
};

// out[i] = row[columns[i]] for a fixed list of columns, planned once and applied to many rows.
class RowGather {
  public:
    // `columns` must lie in [0, rowBytes); every row given to Gather has rowBytes readable bytes.
    void Plan(const std::vector<std::int32_t>& columns, std::int32_t rowBytes);
    void Gather(const std::uint8_t* row, std::uint8_t* out) const;

  private:
    std::vector<std::int32_t> m_columns;
    std::vector<GatherChunk> m_chunks;  // empty without byte shuffles
    std::size_t m_shuffled = 0;         // outputs covered by the chunks, from the start
};

}  // namespace kinemo
