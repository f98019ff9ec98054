#pragma once
// The vector forms of the row copies of RowCopy.h, built only with KINEMO_VECTOR_COPIES. Each
// gives the very bytes of the scalar reference.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "RowCopy.h"

namespace kinemo {

// The keyed row copy for this processor: 32-byte vectors with AVX2, 16-byte vectors otherwise.
RowCopyFunction ChooseVectorRowCopy();

// Plans byte-shuffle chunks for the leading columns (eight outputs each, while their columns lie
// within 16 readable bytes); returns how many outputs they cover, 0 without byte shuffles.
std::size_t PlanShuffledGather(const std::vector<std::int32_t>& columns, std::int32_t rowBytes,
                               std::vector<GatherChunk>& chunks);
// Writes the outputs of `count` planned chunks, eight bytes each.
void GatherShuffled(const std::uint8_t* row, std::uint8_t* out, const GatherChunk* chunks,
                    std::size_t count);

}  // namespace kinemo
