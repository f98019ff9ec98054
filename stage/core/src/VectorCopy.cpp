/*
 * Copies rows under a transparent key and gathers scattered columns with byte vectors. The keyed
 * copy is one template built for 16 and 32 bytes, and the widest form the processor supports is
 * handed out as a function pointer. Gathering has two steps: planning turns leading groups of
 * eight columns into shuffle chunks, and these are then applied to each row.
 */
#include "VectorCopy.h"

#include <cstring>

// The vector helpers below are always inlined into their callers, so no vector ever crosses a
// call with a different ABI; the compilers warn about the possibility all the same.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace kinemo {

namespace {

using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));

template <class Vector>
[[gnu::always_inline]] inline Vector Load(const std::uint8_t* p) {
    // Going through memcpy allows any alignment of the row pointers.
    Vector v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class Vector>
[[gnu::always_inline]] inline void Store(std::uint8_t* p, Vector v) {
    std::memcpy(p, &v, sizeof v);
}

// Lanes equal to the key keep the destination byte.
template <class Vector>
[[gnu::always_inline]] inline Vector Select(Vector dst, Vector src, Vector keys) {
    const auto keep = reinterpret_cast<Vector>(src == keys);
    return (dst & keep) | (src & ~keep);
}

template <class Vector>
[[gnu::always_inline]] inline void CopyRowWith(std::uint8_t* dst, const std::uint8_t* src,
                                               std::size_t count, std::uint8_t key) {
    constexpr std::size_t kWidth = sizeof(Vector);
    // The tail below starts at count - kWidth, which would wrap around for a shorter row.
    if (count < kWidth) {
        CopyRowSkippingKeyScalar(dst, src, count, key);
        return;
    }
    const Vector keys = Vector{} + key;
    // The last vector is selected from the untouched destination before anything is stored;
    // storing it last may overlap bytes already done, with the same values.
    const std::size_t last = count - kWidth;
    const Vector tail = Select(Load<Vector>(dst + last), Load<Vector>(src + last), keys);
    // With 40 bytes and 16-byte vectors the loop stores 0 to 31 and the tail stores 24 to 39.
    for (std::size_t i = 0; i + kWidth <= count; i += kWidth) {
        Store(dst + i, Select(Load<Vector>(dst + i), Load<Vector>(src + i), keys));
    }
    Store(dst + last, tail);
}

void CopyRow16(std::uint8_t* dst, const std::uint8_t* src, std::size_t count, std::uint8_t key) {
    CopyRowWith<Bytes16>(dst, src, count, key);
}

#if defined(__x86_64__) || defined(__i386__)
#define KINEMO_X86 1

// The attribute enables AVX2 for this function alone, so it may be called only after the processor
// check in ChooseVectorRowCopy.
[[gnu::target("avx2")]] void CopyRowAvx2(std::uint8_t* dst, const std::uint8_t* src,
                                         std::size_t count, std::uint8_t key) {
    CopyRowWith<Bytes32>(dst, src, count, key);
}

using Chars16 = char __attribute__((vector_size(16)));

[[gnu::target("ssse3")]] void GatherChunksSsse3(const std::uint8_t* row, std::uint8_t* out,
                                                const GatherChunk* chunk, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k, ++chunk, out += 8) {
        Chars16 bytes, offsets;
        // Reads 16 bytes although only eight are picked, which is why the plan requires base + 16
        // to stay within the row.
        std::memcpy(&bytes, row + chunk->base, 16);
        std::memcpy(&offsets, chunk->offsets, 16);
        const Chars16 picked = __builtin_ia32_pshufb128(bytes, offsets);
        std::memcpy(out, &picked, 8);
    }
}

#endif

bool HasByteShuffle() {
#ifdef KINEMO_X86
    // Needed because this runs during static initialisation, possibly before the processor data
    // has been set up.
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3");
#else
    return false;
#endif
}

// Chosen once at start-up.
const bool g_byteShuffle = HasByteShuffle();

}  // namespace

RowCopyFunction ChooseVectorRowCopy() {
#ifdef KINEMO_X86
    // Asks the processor afresh: g_copyRow is initialised in another source file, in no fixed
    // order with the globals here.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) {
        return CopyRowAvx2;
    }
#endif
    return CopyRow16;
}

std::size_t PlanShuffledGather(const std::vector<std::int32_t>& columns, std::int32_t rowBytes,
                               std::vector<GatherChunk>& chunks) {
    std::size_t covered = 0;
    if (!g_byteShuffle) {
        return covered;
    }
    for (std::size_t i = 0; i + 8 <= columns.size(); i += 8) {
        GatherChunk chunk{columns[i], {}};
        bool fits = chunk.base + 16 <= rowBytes;
        for (std::size_t j = 0; j < 8 && fits; ++j) {
            const std::int32_t offset = columns[i + j] - chunk.base;
            // Columns 0, 2, ... 14 fit one chunk; with a step of 3 the seventh column is 18 away
            // and fails, as does any column left of the first.
            fits = offset >= 0 && offset < 16;
            chunk.offsets[j] = static_cast<std::uint8_t>(offset);
        }
        if (!fits) {
            // Chunks carry no output position and are written one after another from output 0, so
            // a group cannot be skipped; the rest is left to the scalar loop.
            break;
        }
        chunks.push_back(chunk);
        covered = i + 8;
    }
    return covered;
}

void GatherShuffled(const std::uint8_t* row, std::uint8_t* out, const GatherChunk* chunks,
                    std::size_t count) {
#ifdef KINEMO_X86
    GatherChunksSsse3(row, out, chunks, count);
#else
    // Never planned without byte shuffles.
    (void)row, (void)out, (void)chunks, (void)count;
#endif
}

}  // namespace kinemo
