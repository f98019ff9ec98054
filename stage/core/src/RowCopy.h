#pragma once
// The inner loops of the picture copies, written for the widest byte vectors the processor has
// (chosen once at start-up); every variant gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kinemo {

// Copies count bytes from src to dst, leaving dst where src holds `key`. src and dst must not
// overlap.
void CopyRowSkippingKey(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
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
    std::vector<GatherChunk> m_chunks;
    std::size_t m_shuffled = 0;  // outputs covered by the chunks, from the start
};

}  // namespace kinemo
