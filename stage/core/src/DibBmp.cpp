// BMP files: a 14-byte file header, a 40-byte (or 12-byte core) header, the colour table and
// uncompressed rows, bottom-up.
#include <cstring>
#include <ostream>

#include "DibHeader.h"
#include "LittleEndian.h"
#include "kinemo_core/Dib.h"

namespace kinemo {

namespace {

constexpr std::size_t kFileHeaderSize = 14;

struct BmpLayout {
    std::uint8_t header[CDIB::kHeaderSize] = {};
    std::uint32_t pixelOffset = 0;
    bool core = false;
};

// Reads the file header and the picture header (a core header is widened to 40 bytes).
bool ReadHeaders(ByteReader& file, BmpLayout& layout) {
    std::uint8_t fileHeader[kFileHeaderSize];
    if (file.Read(fileHeader, kFileHeaderSize) != kFileHeaderSize || fileHeader[0] != 'B' ||
        fileHeader[1] != 'M') {
        return false;
    }
    layout.pixelOffset = ReadU32(fileHeader + 10);
    std::uint8_t raw[CDIB::kHeaderSize];
    if (file.Read(raw, 4) != 4) {
        return false;
    }
    const std::uint32_t size = ReadU32(raw);
    if (size == CDIB::kHeaderSize) {
        if (file.Read(raw + 4, CDIB::kHeaderSize - 4) != CDIB::kHeaderSize - 4) {
            return false;
        }
        std::memcpy(layout.header, raw, CDIB::kHeaderSize);
        return true;
    }
    if (size == CDIB::kCoreHeaderSize) {
        if (file.Read(raw + 4, CDIB::kCoreHeaderSize - 4) != CDIB::kCoreHeaderSize - 4) {
            return false;
        }
        std::uint8_t* h = layout.header;
        WriteU32(h + dibfield::kSize, CDIB::kHeaderSize);
        WriteU32(h + dibfield::kWidth, ReadU16(raw + 4));
        WriteU32(h + dibfield::kHeight, ReadU16(raw + 6));
        WriteU16(h + dibfield::kPlanes, ReadU16(raw + 8));
        WriteU16(h + dibfield::kBitCount, ReadU16(raw + 10));
        layout.core = true;
        return true;
    }
    return false;
}

}  // namespace

bool CDIB::ReadBmp(ByteReader& file) {
    const std::size_t start = file.Position();
    BmpLayout layout;
    if (!ReadHeaders(file, layout)) {
        return false;
    }
    const std::uint8_t* header = layout.header;
    const std::int32_t width = ReadI32(header + dibfield::kWidth);
    const std::int32_t height = ReadI32(header + dibfield::kHeight);
    const int bits = ReadU16(header + dibfield::kBitCount);
    const int colors = NumColors(header);
    // Only what the pixel block can hold safely: positive sizes, a known depth, uncompressed
    // rows and no more colours than the table has room for.
    const std::int64_t rowBytes = DibRowBytes(width, bits);
    if (height <= 0 || rowBytes == 0 || ReadU32(header + dibfield::kCompression) != 0 ||
        colors > kColorEntries) {
        return false;
    }

    OwnedBlock info = AllocateBlock(kInfoBlockSize);
    if (!info) {
        return false;
    }
    std::memcpy(info.get(), header, kHeaderSize);
    auto* table = reinterpret_cast<RgbQuad*>(info.get() + kHeaderSize);
    for (int i = 0; i < colors; ++i) {
        std::uint8_t entry[4] = {};
        const std::size_t entrySize = layout.core ? 3 : 4;
        if (file.Read(entry, entrySize) != entrySize) {
            return false;
        }
        table[i] = RgbQuad{entry[0], entry[1], entry[2], layout.core ? std::uint8_t{0} : entry[3]};
    }

    // The pixel block always holds every row the header promises; the file-size field is not
    // trusted, and a file that ends before its last row fails.
    const std::uint64_t pixelBytes =
        static_cast<std::uint64_t>(rowBytes) * static_cast<std::uint64_t>(height);
    if (!file.Seek(start + layout.pixelOffset) || file.Remaining() < pixelBytes) {
        return false;
    }
    OwnedBlock pixels = AllocateBlock(static_cast<std::size_t>(pixelBytes));
    if (!pixels) {
        return false;
    }
    file.Read(pixels.get(), static_cast<std::size_t>(pixelBytes));
    Install(std::move(info), std::move(pixels));
    return true;
}

bool CDIB::WriteBmp(std::ostream& file) const {
    if (m_info == nullptr || m_bits == nullptr) {
        return false;
    }
    const bool indexed = BitsPerPixel() <= 8;
    const std::uint32_t pixelOffset =
        indexed ? kFileHeaderSize + kInfoBlockSize : kFileHeaderSize + kHeaderSize;
    const std::size_t pixelBytes = PixelBlockSize();
    std::uint8_t fileHeader[kFileHeaderSize] = {'B', 'M'};
    WriteU32(fileHeader + 2, static_cast<std::uint32_t>(pixelBytes + pixelOffset));
    WriteU32(fileHeader + 10, pixelOffset);
    file.write(reinterpret_cast<const char*>(fileHeader), kFileHeaderSize);
    file.write(reinterpret_cast<const char*>(m_info), indexed ? kInfoBlockSize : kHeaderSize);
    file.write(reinterpret_cast<const char*>(m_bits), static_cast<std::streamsize>(pixelBytes));
    return static_cast<bool>(file);
}

}  // namespace kinemo
