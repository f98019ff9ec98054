/*
 * Keeps a picture as two memory blocks, a header with its colour table and the bottom-up pixel
 * rows, and creates, loads, recolours and saves it. The accessors read through m_info and m_bits,
 * while the owned pointers beside them decide what gets freed, so either block can also be
 * borrowed from elsewhere. Create builds fresh blocks and hands them over through Install;
 * ShareFrom and AttachPacked point at memory that must outlive its use here. File input is read
 * whole into memory before it is parsed, and one process-wide limit caps the size of each block.
 */
#include "kinemo_core/Dib.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <istream>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "DibHeader.h"
#include "LittleEndian.h"
#include "kinemo_core/PictureUi.h"

namespace kinemo {

void WriteDibHeader(std::uint8_t* header, std::int32_t width, std::int32_t height, int bitsPerPixel,
                    std::uint32_t imageSize) {
    // Fields not written below must be zero; a compression field other than 0, for instance, would
    // make ReadBmp refuse the picture.
    std::memset(header, 0, CDIB::kHeaderSize);
    WriteU32(header + dibfield::kSize, CDIB::kHeaderSize);
    WriteU32(header + dibfield::kWidth, static_cast<std::uint32_t>(width));
    WriteU32(header + dibfield::kHeight, static_cast<std::uint32_t>(height));
    WriteU16(header + dibfield::kPlanes, 1);
    WriteU16(header + dibfield::kBitCount, static_cast<std::uint16_t>(bitsPerPixel));
    WriteU32(header + dibfield::kSizeImage, imageSize);
    WriteU32(header + dibfield::kColorsUsed, CDIB::kColorEntries);
    WriteU32(header + dibfield::kColorsImportant, CDIB::kColorEntries);
}

// Rows are padded to whole 32-bit units: 5 pixels of 8 bits are 40 bits, (40 + 31) / 32 = 2 units,
// so 8 bytes. A result of 0 means an unknown depth or an unusable width, and callers treat it as a
// failure.
std::int64_t DibRowBytes(std::int64_t width, int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return 0;
    }
    if (width <= 0 || width > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Blocks come from calloc, so they have to go back through free and not delete.
void CDIB::FreeDeleter::operator()(std::uint8_t* p) const { std::free(p); }

namespace {
std::size_t g_pixelBlockLimit = CDIB::kDefaultPixelBlockLimit;
}

void CDIB::SetPixelBlockLimit(std::size_t bytes) { g_pixelBlockLimit = bytes; }

std::size_t CDIB::PixelBlockLimit() { return g_pixelBlockLimit; }

// Returns zeroed memory, or an empty pointer when the limit is exceeded or memory runs out. The
// limit covers header blocks too, so a value below kInfoBlockSize makes every Create fail.
CDIB::OwnedBlock CDIB::AllocateBlock(std::size_t size) {
    if (size > g_pixelBlockLimit) {
        return {};
    }
    // At least one byte is requested because calloc(0) may return null, which would make an empty
    // picture look like a failed allocation.
    return OwnedBlock(static_cast<std::uint8_t*>(std::calloc(std::max<std::size_t>(size, 1), 1)));
}

// The result is not checked: if the allocation fails, both pointers stay null and the size
// accessors answer 0.
CDIB::CDIB() { Create(16, 16, 8); }

CDIB::~CDIB() = default;

void CDIB::FreeAll() {
    m_ownedInfo.reset();
    m_info = nullptr;
    m_ownedBits.reset();
    m_bits = nullptr;
    m_ownsBits = false;
}

// Takes over both blocks and drops the previous ones. ReadBmp calls it as its last step, so a file
// that fails to parse leaves the old picture in place.
void CDIB::Install(OwnedBlock info, OwnedBlock bits) {
    FreeAll();
    m_ownedInfo = std::move(info);
    m_info = m_ownedInfo.get();
    m_ownedBits = std::move(bits);
    m_bits = m_ownedBits.get();
    m_ownsBits = true;
}

// Borrows both blocks without copying, so the source must keep them alive; ForgetShared drops the
// pointers before they go stale.
void CDIB::ShareFrom(const CDIB& source) {
    FreeAll();
    m_info = source.m_info;
    m_bits = source.m_bits;
    m_ownsBits = false;
}

void CDIB::ForgetShared() {
    // The two blocks are tested separately because after AttachPacked the header is owned while
    // the pixels are borrowed.
    if (!m_ownedInfo) {
        m_info = nullptr;
    }
    if (!m_ownsBits) {
        m_bits = nullptr;
    }
}

bool CDIB::Create(int width, int height, int bitsPerPixel) {
    // The old picture is released first, so a failed Create leaves this object empty rather than
    // unchanged.
    FreeAll();
    if (width < 0 || height < 0) {
        return false;
    }
    OwnedBlock info = AllocateBlock(kInfoBlockSize);
    if (!info) {
        return false;
    }
    // The width is rounded up to a multiple of 4 and stored that way, so GetWidth() can exceed the
    // requested width: 5 becomes 8. A width of 0 is accepted and gives an empty pixel block.
    const std::int64_t rounded = (static_cast<std::int64_t>(width) + 3) / 4 * 4;
    const std::int64_t rowBytes = rounded == 0 ? 0 : DibRowBytes(rounded, bitsPerPixel);
    if (rounded > 0 && rowBytes == 0) {
        return false;
    }
    const std::int64_t imageSize = rowBytes * height;
    OwnedBlock bits = AllocateBlock(static_cast<std::size_t>(imageSize));
    if (!bits) {
        return false;
    }
    WriteDibHeader(info.get(), static_cast<std::int32_t>(rounded), height, bitsPerPixel,
                   static_cast<std::uint32_t>(imageSize));
    // The table starts as a grey ramp, so until colours are set an 8-bit index shows as its own
    // brightness.
    auto* colors = reinterpret_cast<RgbQuad*>(info.get() + kHeaderSize);
    for (int i = 0; i < kColorEntries; ++i) {
        const auto grey = static_cast<std::uint8_t>(i);
        colors[i] = RgbQuad{grey, grey, grey, 0};
    }
    Install(std::move(info), std::move(bits));
    return true;
}

// Copies the header and colours but only points at the pixels, which the caller must keep alive.
// The colour entries must be readable directly behind the header.
bool CDIB::AttachPacked(const std::uint8_t* header, std::uint8_t* pixels) {
    if (header == nullptr || ReadU32(header + dibfield::kSize) != kHeaderSize) {
        return false;
    }
    OwnedBlock info = AllocateBlock(kInfoBlockSize);
    if (!info) {
        return false;
    }
    // A header may claim more colours than the block has room for, so the copy stops at
    // kColorEntries.
    const int colors = std::min(NumColors(header), kColorEntries);
    std::memcpy(info.get(), header, kHeaderSize + 4 * static_cast<std::size_t>(colors));
    // The old blocks go only after the copy has succeeded, so a refused header leaves the picture
    // as it was.
    FreeAll();
    m_ownedInfo = std::move(info);
    m_info = m_ownedInfo.get();
    m_bits = pixels;
    m_ownsBits = false;
    return true;
}

int CDIB::NumColors(const std::uint8_t* header) {
    if (header == nullptr) {
        return 0;
    }
    const std::uint32_t size = ReadU32(header + dibfield::kSize);
    // A core header keeps its bit count at offset 10 instead of the later position used by the
    // 40-byte header.
    const int bits =
        size == kCoreHeaderSize ? ReadU16(header + 10) : ReadU16(header + dibfield::kBitCount);
    int natural = 0;
    switch (bits) {
        case 1:
            natural = 2;
            break;
        case 4:
            natural = 16;
            break;
        case 8:
            natural = 256;
            break;
        default:
            break;
    }
    // A non-zero count in the header can lower the natural number but not raise it: at 8 bits, 20
    // gives 20 and 300 gives 256. Above 8 bits there is no natural number, so the count is
    // returned as it stands, limited to what an int holds; callers must check it against the table
    // size.
    if (size == kHeaderSize) {
        const std::uint32_t used = ReadU32(header + dibfield::kColorsUsed);
        if (used != 0) {
            if (natural != 0) {
                return static_cast<int>(std::min<std::uint32_t>(used, natural));
            }
            return static_cast<int>(
                std::min<std::uint32_t>(used, std::numeric_limits<std::int32_t>::max()));
        }
    }
    return natural;
}

int CDIB::NumColors() const { return NumColors(m_info); }

int CDIB::GetWidth() const { return m_info ? ReadI32(m_info + dibfield::kWidth) : 0; }

int CDIB::GetHeight() const { return m_info ? ReadI32(m_info + dibfield::kHeight) : 0; }

int CDIB::BitsPerPixel() const { return m_info ? ReadU16(m_info + dibfield::kBitCount) : 0; }

DirtyRect CDIB::GetRect() const { return DirtyRect{0, 0, GetWidth(), GetHeight()}; }

int CDIB::RowBytes() const { return static_cast<int>(DibRowBytes(GetWidth(), BitsPerPixel())); }

std::size_t CDIB::PixelBlockSize() const {
    const int height = GetHeight();
    // A height of 0 or less counts as no pixels, as a negative one would become a huge unsigned
    // size.
    return height > 0 ? static_cast<std::size_t>(RowBytes()) * static_cast<std::size_t>(height) : 0;
}

const RgbQuad* CDIB::ColorTable() const {
    return m_info ? reinterpret_cast<const RgbQuad*>(m_info + kHeaderSize) : nullptr;
}

RgbQuad* CDIB::ColorTable() {
    return m_info ? reinterpret_cast<RgbQuad*>(m_info + kHeaderSize) : nullptr;
}

const std::uint8_t* CDIB::PixelAddress(int x, int y) const {
    const int width = GetWidth();
    const int height = GetHeight();
    if (m_bits == nullptr || x < 0 || y < 0 || x >= width || y >= height) {
        return nullptr;
    }
    // The bottom row comes first in memory, so with height 10 the top row y = 0 is stored as row
    // 9. Below 8 bits per pixel the result is the byte that contains the pixel.
    const std::size_t row = static_cast<std::size_t>(height - y - 1) * RowBytes();
    return m_bits + row + static_cast<std::size_t>(x) * BitsPerPixel() / 8;
}

std::uint8_t* CDIB::PixelAddress(int x, int y) {
    return const_cast<std::uint8_t*>(std::as_const(*this).PixelAddress(x, y));
}

// Recolours in place: indices are translated to the nearest palette entries, then the table takes
// the palette's colours. Pictures that share these blocks see the change as well.
bool CDIB::MapColorsToPalette(const Palette* palette) {
    if (palette == nullptr || palette->Empty() || m_info == nullptr || m_bits == nullptr ||
        BitsPerPixel() > 8) {
        return false;
    }
    RgbQuad* colors = ColorTable();
    std::uint8_t map[kColorEntries];
    // The map must be complete before the table is overwritten below, since it is computed from
    // the old colours. It has 256 entries, so any byte value is a valid index into it.
    for (int i = 0; i < kColorEntries; ++i) {
        map[i] = static_cast<std::uint8_t>(
            palette->NearestIndex(colors[i].red, colors[i].green, colors[i].blue));
    }
    std::uint8_t* bits = m_bits;
    const std::size_t size = PixelBlockSize();
    for (std::size_t i = 0; i < size; ++i) {
        bits[i] = map[bits[i]];
    }
    // A shorter palette replaces only the first entries; the rest of the table keeps its old
    // colours.
    const int entries = std::min(palette->Size(), kColorEntries);
    for (int i = 0; i < entries; ++i) {
        colors[i].red = (*palette)[i].red;
        colors[i].green = (*palette)[i].green;
        colors[i].blue = (*palette)[i].blue;
    }
    WriteU32(m_info + dibfield::kColorsUsed, kColorEntries);
    return true;
}

namespace {

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool NameSaysGif(const std::string& path) {
    std::string lower = path;
    // Only A to Z are lowered, so the outcome does not depend on the locale and other bytes stay
    // untouched.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower.find(".gif") != std::string::npos;
}

}  // namespace

bool CDIB::LoadFile(const std::string& name) {
    std::string path = name;
    if (path.empty()) {
        PictureUi* ui = CurrentPictureUi();
        std::optional<std::string> chosen;
        if (ui != nullptr) {
            chosen = ui->ChooseFileToOpen(kFileFilter);
        }
        // Without a user interface, or when the dialog is cancelled, nothing has changed yet, not
        // even m_name.
        if (!chosen) {
            return false;
        }
        path = *chosen;
    }
    m_name = name;
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        return false;
    }
    ByteReader file(bytes);
    return NameSaysGif(path) ? ReadGif(file) : ReadBmp(file);
}

bool CDIB::SaveFile(const std::string& name) const {
    std::string path = name;
    PictureUi* ui = CurrentPictureUi();
    if (path.empty()) {
        std::optional<std::string> chosen;
        if (ui != nullptr) {
            chosen = ui->ChooseFileToSave(kFileFilter);
        }
        if (!chosen) {
            return false;
        }
        path = *chosen;
    }
    // Written next to the target and renamed over it, so a failed write keeps the old file.
    const std::string temporary = path + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
        if (ui != nullptr) {
            ui->ShowMessage("Failed to open file");
        }
        return false;
    }
    bool written = WriteBmp(out);
    // Closing flushes the stream, so a write error that shows up only then is still caught by
    // fail() before the rename.
    out.close();
    written = written && !out.fail() && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        std::remove(temporary.c_str());
        if (ui != nullptr) {
            ui->ShowMessage("Failed to save file");
        }
    }
    return written;
}

bool CDIB::LoadResourcePicture(int number) {
    PictureUi* ui = CurrentPictureUi();
    if (ui == nullptr) {
        return false;
    }
    std::span<std::uint8_t> image = ui->FindDibResource(number);
    constexpr std::size_t kFileHeader = 14;
    // The size is checked before any header field is read: 14 + 40 bytes must be present.
    if (image.size() < kFileHeader + kHeaderSize || image[0] != 'B' || image[1] != 'M') {
        return false;
    }
    const std::uint8_t* header = image.data() + kFileHeader;
    const std::uint32_t offset = ReadU32(image.data() + 10);
    const std::int32_t width = ReadI32(header + dibfield::kWidth);
    const std::int32_t height = ReadI32(header + dibfield::kHeight);
    const std::int64_t rowBytes = DibRowBytes(width, ReadU16(header + dibfield::kBitCount));
    const int colors = NumColors(header);
    // The offset is compared with the image size before the subtraction, which could otherwise
    // wrap around. A 100 × 50 picture of 8 bits with its pixels at 1078 needs 5000 bytes from
    // there, so at least 6078 in all.
    if (ReadU32(header) != kHeaderSize || height <= 0 || rowBytes == 0 || colors > kColorEntries ||
        kFileHeader + kHeaderSize + 4 * static_cast<std::size_t>(colors) > image.size() ||
        offset > image.size() ||
        static_cast<std::uint64_t>(rowBytes) * static_cast<std::uint64_t>(height) >
            image.size() - offset) {
        return false;
    }
    // The pixels stay in the resource memory, so changes to them are written there and the memory
    // must remain valid while this picture uses it.
    return AttachPacked(header, image.data() + offset);
}

// Reads the stream to its end, so whatever follows the picture is consumed too.
bool CDIB::Load(std::istream& in) {
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    ByteReader file(bytes);
    return ReadBmp(file);
}

bool CDIB::Store(std::ostream& out) const { return WriteBmp(out); }

}  // namespace kinemo
