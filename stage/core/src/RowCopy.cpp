/*
 * Routes keyed row copies through a function pointer set at start-up, and gathers scattered
 * columns by chunks first, single bytes after. A RowGather must be planned before it is applied to
 * rows.
 */
#include "RowCopy.h"

#ifdef KINEMO_VECTOR_COPIES
#include "VectorCopy.h"
#endif

namespace kinemo {

namespace {

RowCopyFunction ChooseRowCopy() {
#ifdef KINEMO_VECTOR_COPIES
    return ChooseVectorRowCopy();
#else
    return CopyRowSkippingKeyScalar;
#endif
}

// Chosen once at start-up.
const RowCopyFunction g_copyRow = ChooseRowCopy();

}  // namespace

void CopyRowSkippingKeyScalar(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                              std::uint8_t key) {
    for (std::size_t i = 0; i < count; ++i) {
        if (src[i] != key) {
            dst[i] = src[i];
        }
    }
}

void CopyRowSkippingKey(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                        std::uint8_t key) {
    g_copyRow(dst, src, count, key);
}

void RowGather::Plan(const std::vector<std::int32_t>& columns, std::int32_t rowBytes) {
    m_columns = columns;
    // The planner appends to this list, so chunks of an earlier plan must go first.
    m_chunks.clear();
    m_shuffled = 0;
#ifdef KINEMO_VECTOR_COPIES
    m_shuffled = PlanShuffledGather(columns, rowBytes, m_chunks);
#else
    static_cast<void>(rowBytes);
#endif
}

void RowGather::Gather(const std::uint8_t* row, std::uint8_t* out) const {
#ifdef KINEMO_VECTOR_COPIES
    if (!m_chunks.empty()) {
        GatherShuffled(row, out, m_chunks.data(), m_chunks.size());
    }
#endif
    const std::int32_t* columns = m_columns.data();
    // The chunks wrote outputs 0 to m_shuffled - 1. With 19 columns and two chunks this loop fills
    // only 16, 17 and 18.
    for (std::size_t i = m_shuffled; i < m_columns.size(); ++i) {
        out[i] = row[columns[i]];
    }
}

}  // namespace kinemo
