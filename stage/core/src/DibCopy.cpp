// The two rectangle copies on which sprite drawing rests. Both work on 8-bit pictures only.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "RowCopy.h"
#include "kinemo_core/Dib.h"
#include "kinemo_core/StretchScratch.h"

namespace kinemo {

// Working memory of one StretchCopyTo call. The vectors are resized for each call but keep their
// capacity, which is what saves the allocations; two calls must not use the same object at once.
struct StretchScratch::Buffers {
    std::vector<std::int64_t> columns;       // source column of each destination column
    std::vector<std::int32_t> validColumns;  // the run of them inside the source
    RowGather gather;                        // planned over validColumns
    std::vector<std::uint8_t> scaledRow;     // one source row gathered to the valid columns
};

StretchScratch::StretchScratch() : m_buffers(std::make_unique<Buffers>()) {}
// Defined here because destroying the unique_ptr needs the complete Buffers type, which the header
// only declares.
StretchScratch::~StretchScratch() = default;

namespace {

bool Copyable(const CDIB& picture) {
    return picture.HasHeader() && picture.HasPixels() && picture.BitsPerPixel() == 8;
}

std::int64_t Trunc(float value) {
    // Converting a float outside the range of int64 is undefined, so the value is first held
    // within ±4.0e18, below the limit of about 9.2e18. The conversion rounds towards zero: -0.5
    // becomes 0.
    constexpr float kLimit = 4.0e18f;
    return static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

// Bytes of one row, copied left to right one by one; the only exact order when a picture copies
// onto itself.
void CopyRowInOrder(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                    int transparent) {
    // Here -1 means that no colour is transparent and every byte is copied.
    if (transparent != -1) {
        CopyRowSkippingKeyScalar(dst, src, count, static_cast<std::uint8_t>(transparent));
        return;
    }
    // With overlapping ranges a byte written earlier may be read again: copying three bytes of 1 2
    // 3 4 one place to the right gives 1 1 1 1. A memcpy would be undefined here.
    for (std::size_t i = 0; i < count; ++i) {
        dst[i] = src[i];
    }
}

// Pixel by pixel in row and column order, reading each source pixel just before its write.
void StretchOntoItself(CDIB& picture, std::int64_t x, std::int64_t y, std::int64_t height,
                       std::int64_t sy, float ry, const std::vector<std::int64_t>& columns,
                       std::int64_t first, std::int64_t last, int transparent) {
    float step = 0.0f;
    for (std::int64_t r = 0; r < height; ++r) {
        const std::int64_t sourceRow = sy + Trunc(step);
        // The step advances before the range check, so rows outside the source still count towards
        // the position of later ones.
        step += ry;
        if (sourceRow < 0 || sourceRow >= picture.GetHeight()) {
            continue;
        }
        for (std::int64_t c = first; c <= last; ++c) {
            const std::uint8_t value =
                *picture.PixelAddress(static_cast<int>(columns[c]), static_cast<int>(sourceRow));
            if (transparent == -1 || value != static_cast<std::uint8_t>(transparent)) {
                *picture.PixelAddress(static_cast<int>(x + c), static_cast<int>(y + r)) = value;
            }
        }
    }
}

}  // namespace

// Copies a w × h rectangle without scaling and cuts it to both pictures. Parts that fall outside
// either one are left out, and the remaining pixels keep their relative positions.
void CDIB::CopyTo(CDIB& dest, int xd, int yd, int w, int h, int xs, int ys, int transparent) const {
    if (!Copyable(*this) || !Copyable(dest)) {
        return;
    }
    // Clipping runs in 64 bits so that sums of extreme int arguments cannot overflow.
    std::int64_t x = xd, y = yd, width = w, height = h, sx = xs, sy = ys;
    // What is cut from the left of the destination is skipped in the source as well: xd = -3, w =
    // 10, xs = 0 becomes x = 0, width 7, sx = 3.
    if (x < 0) {
        width += x;
        sx -= x;
        x = 0;
    }
    if (y < 0) {
        height += y;
        sy -= y;
        y = 0;
    }
    width = std::min<std::int64_t>(width, dest.GetWidth() - x);
    height = std::min<std::int64_t>(height, dest.GetHeight() - y);
    // A source start left of the picture moves the destination right and shortens the width by the
    // same amount, so the right edge fixed by the previous step stays put: sx = -2 gives x + 2 and
    // width - 2.
    if (sx < 0) {
        width += sx;
        x -= sx;
        sx = 0;
    }
    if (sy < 0) {
        height += sy;
        y -= sy;
        sy = 0;
    }
    width = std::min<std::int64_t>(width, GetWidth() - sx);
    height = std::min<std::int64_t>(height, GetHeight() - sy);
    if (width <= 0 || height <= 0) {
        return;
    }
    std::uint8_t* to = dest.PixelAddress(static_cast<int>(x), static_cast<int>(y));
    const std::uint8_t* from = PixelAddress(static_cast<int>(sx), static_cast<int>(sy));
    if (to == nullptr || from == nullptr) {
        return;
    }
    const std::ptrdiff_t toStride = dest.RowBytes();
    const std::ptrdiff_t fromStride = RowBytes();
    const auto count = static_cast<std::size_t>(width);
    for (std::int64_t row = 0; row < height; ++row) {
        // Rows are stored bottom-up: each row down is one stride earlier in memory.
        std::uint8_t* const toRow = to - row * toStride;
        const std::uint8_t* const fromRow = from - row * fromStride;
        if (&dest == this) {
            CopyRowInOrder(toRow, fromRow, count, transparent);
        } else if (transparent == -1) {
            std::memcpy(toRow, fromRow, count);
        } else {
            CopyRowSkippingKey(toRow, fromRow, count, static_cast<std::uint8_t>(transparent));
        }
    }
}

// Convenience form for occasional use; it allocates its working buffers anew on each call.
void CDIB::StretchCopyTo(CDIB& dest, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                         int transparent) const {
    StretchScratch scratch;
    StretchCopyTo(dest, xd, yd, wd, hd, xs, ys, ws, hs, transparent, scratch);
}

// Scales by picking the nearest earlier source pixel, without blending. Columns are worked out
// once for the whole call; each needed source row is then gathered into one scaled row and copied
// to the destination.
void CDIB::StretchCopyTo(CDIB& dest, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                         int transparent, StretchScratch& scratch) const {
    if (!Copyable(*this) || !Copyable(dest) || wd <= 0 || hd <= 0) {
        return;
    }
    // Source pixels per destination pixel: 10 columns stretched to 20 give 0.5, so the source
    // columns run 0, 0, 1, 1, 2. A negative ws gives a negative step and reads the source
    // backwards. The check above keeps the divisors positive.
    const float rx = static_cast<float>(ws) / static_cast<float>(wd);
    const float ry = static_cast<float>(hs) / static_cast<float>(hd);
    std::int64_t x = xd, y = yd, width = wd, height = hd, sx = xs, sy = ys;
    if (x < 0) {
        width += x;
        // The cut-off columns are converted to source units: x = -4 at rx = 0.5 moves sx forward
        // by 2.
        sx -= Trunc(static_cast<float>(x) * rx);
        x = 0;
    }
    if (y < 0) {
        height += y;
        sy -= Trunc(static_cast<float>(y) * ry);
        y = 0;
    }
    width = std::min<std::int64_t>(width, dest.GetWidth() - x);
    height = std::min<std::int64_t>(height, dest.GetHeight() - y);
    if (width <= 0 || height <= 0) {
        return;
    }

    // Source column of every destination column, stepped exactly as the rows are; the valid
    // ones form one run because the steps all go the same way.
    StretchScratch::Buffers& buffers = scratch.Get();
    std::vector<std::int64_t>& columns = buffers.columns;
    columns.resize(static_cast<std::size_t>(width));
    const std::int64_t sourceWidth = GetWidth();
    std::int64_t first = -1, last = -1;
    float step = 0.0f;
    for (std::int64_t c = 0; c < width; ++c) {
        columns[c] = sx + Trunc(step);
        // The step is summed up rather than computed as c * rx; the rounding differs, so changing
        // it could select other source columns.
        step += rx;
        // With sx = -1, a step of 1, 5 destination columns and a source 3 wide, the columns are
        // -1, 0, 1, 2, 3, so first is 1 and last is 3.
        if (columns[c] >= 0 && columns[c] < sourceWidth) {
            if (first < 0) {
                first = c;
            }
            last = c;
        }
    }
    if (first < 0) {
        return;
    }
    // Source and destination are the same pixels here, so a row gathered in advance could miss
    // values written meanwhile.
    if (&dest == this) {
        StretchOntoItself(dest, x, y, height, sy, ry, columns, first, last, transparent);
        return;
    }
    std::vector<std::int32_t>& validColumns = buffers.validColumns;
    validColumns.assign(columns.begin() + first, columns.begin() + last + 1);
    RowGather& gather = buffers.gather;
    gather.Plan(validColumns, RowBytes());
    const std::size_t count = validColumns.size();
    std::vector<std::uint8_t>& scaledRow = buffers.scaledRow;
    scaledRow.resize(count);
    std::uint8_t* const gathered = scaledRow.data();

    // Rows are stored bottom-up: each row down is one stride earlier in memory.
    const std::int64_t sourceHeight = GetHeight();
    const std::uint8_t* const sourceTop = PixelAddress(0, 0);
    const std::ptrdiff_t sourceStride = RowBytes();
    // Starts at the first valid column, so that byte 0 of the gathered row lands where it belongs.
    std::uint8_t* const destTop =
        dest.PixelAddress(static_cast<int>(x + first), static_cast<int>(y));
    const std::ptrdiff_t destStride = dest.RowBytes();
    std::int64_t gatheredRow = -1;
    step = 0.0f;
    for (std::int64_t r = 0; r < height; ++r) {
        const std::int64_t sourceRow = sy + Trunc(step);
        step += ry;
        if (sourceRow < 0 || sourceRow >= sourceHeight) {
            continue;
        }
        // Enlarging repeats source rows, and a repeated one is not gathered again: at ry = 0.5 the
        // rows 0, 0, 1, 1 need two gathers. The initial -1 matches no valid row, so the first one
        // is always gathered.
        if (sourceRow != gatheredRow) {
            gather.Gather(sourceTop - sourceRow * sourceStride, gathered);
            gatheredRow = sourceRow;
        }
        std::uint8_t* const to = destTop - r * destStride;
        if (transparent == -1) {
            std::memcpy(to, gathered, count);
        } else {
            CopyRowSkippingKey(to, gathered, count, static_cast<std::uint8_t>(transparent));
        }
    }
}

}  // namespace kinemo
