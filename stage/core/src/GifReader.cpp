#include "kinemo_core/GifReader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "DibHeader.h"
#include "LittleEndian.h"
#include "LzwDecoder.h"

namespace kinemo {

namespace {

constexpr std::uint8_t kImageDescriptor = 0x2C;
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kColorTableFlag = 0x80;
constexpr std::uint8_t kInterlaceFlag = 0x40;
constexpr std::size_t kColorBufferSize = 768;

std::size_t ColorTableBytes(std::uint8_t packed) { return 3u << ((packed & 7) + 1); }

// Scratch blocks up to this size stay for the next decode (every picture of the games fits);
// larger ones are given back as soon as their image is decoded, so one huge picture does not
// hold its size in memory for the rest of the process.
constexpr std::size_t kKeptScratchBytes = std::size_t{2} << 20;

template <typename T>
void FreeIfLarge(std::vector<T>& block) {
    if (block.capacity() * sizeof(T) > kKeptScratchBytes) {
        std::vector<T>().swap(block);
    }
}

// The image data's sub-blocks joined into one run, with where each one ends in the run and in
// the file, so that the reader can be left just where a byte-by-byte reader would stop.
struct JoinedData {
    std::vector<std::uint8_t> bytes;
    struct BlockEnd {
        std::size_t joined;
        std::size_t file;
    };
    std::vector<BlockEnd> blockEnds;
    bool terminated = false;  // a 0 size byte ended the run (else the file did)
    std::size_t endPosition = 0;

    void Gather(ByteReader& file) {
        bytes.clear();
        blockEnds.clear();
        terminated = false;
        std::uint8_t size;
        while (file.ReadByte(size)) {
            if (size == 0) {
                terminated = true;
                break;
            }
            const std::size_t start = bytes.size();
            bytes.resize(start + size);
            const std::size_t got = file.Read(bytes.data() + start, size);
            bytes.resize(start + got);
            blockEnds.push_back({bytes.size(), file.Position()});
            if (got < size) {
                break;
            }
        }
        endPosition = file.Position();
        bytes.resize(bytes.size() + kLzwInputSlack, 0);
    }

    void ShrinkToKept() {
        FreeIfLarge(bytes);
        FreeIfLarge(blockEnds);
    }

    std::size_t DataBytes() const { return bytes.size() - kLzwInputSlack; }

    // File position after the sub-block holding the last bit read.
    std::size_t PositionAfterBit(std::size_t bitsRead) const {
        if (bitsRead == 0) {
            return blockEnds.empty() ? endPosition : blockEnds.front().file;
        }
        const std::size_t lastByte = (bitsRead - 1) / 8;
        for (const BlockEnd& end : blockEnds) {
            if (lastByte < end.joined) {
                return end.file;
            }
        }
        return endPosition;
    }
};

// Picture rows in the order the data fills them: top to bottom, or the four interlace passes.
class RowOrder {
  public:
    RowOrder(int height, bool interlaced) : m_height(height), m_interlaced(interlaced) {
        SkipEmptyPasses();
    }
    int Row() const { return m_row; }
    void Advance() {
        if (!m_interlaced) {
            ++m_row;
            return;
        }
        m_row += kStep[m_pass];
        SkipEmptyPasses();
    }

  private:
    static constexpr int kStart[4] = {0, 4, 2, 1};
    static constexpr int kStep[4] = {8, 8, 4, 2};

    void SkipEmptyPasses() {
        while (m_interlaced && m_row >= m_height && m_pass < 3) {
            ++m_pass;
            m_row = kStart[m_pass];
        }
    }

    int m_height;
    bool m_interlaced;
    int m_pass = 0;
    int m_row = 0;
};

// The decoded pixels in data order; reused by every decode, like the code tables. Left
// uninitialised: only bytes the decoder wrote are ever copied out.
struct DecodeBuffer {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t capacity = 0;

    std::uint8_t* Reserve(std::size_t size) {
        if (size > capacity) {
            bytes.reset(new (std::nothrow) std::uint8_t[size]);
            capacity = bytes ? size : 0;
        }
        return bytes.get();
    }

    void ShrinkToKept() {
        if (capacity > kKeptScratchBytes) {
            bytes.reset();
            capacity = 0;
        }
    }
};
DecodeBuffer g_decoded;
JoinedData g_joined;

// Ends every decode, however it ends.
struct ScratchRelease {
    ScratchRelease() = default;
    ScratchRelease(const ScratchRelease&) = delete;
    ScratchRelease& operator=(const ScratchRelease&) = delete;
    ~ScratchRelease() {
        g_decoded.ShrinkToKept();
        g_joined.ShrinkToKept();
    }
};

// Starts a new picture for an image descriptor: header, the colour buffer as colour table, and
// a zeroed pixel block.
bool InstallImage(CDIB& picture, int width, int height, const std::uint8_t* colorBuffer) {
    CDIB::OwnedBlock info = CDIB::AllocateBlock(CDIB::kInfoBlockSize);
    const std::size_t pixelBytes =
        static_cast<std::size_t>(DibRowBytes(width, 8)) * static_cast<std::size_t>(height);
    CDIB::OwnedBlock bits = CDIB::AllocateBlock(pixelBytes);
    if (!info || !bits) {
        return false;
    }
    WriteDibHeader(info.get(), width, height, 8, static_cast<std::uint32_t>(width) * height);
    auto* table = reinterpret_cast<RgbQuad*>(info.get() + CDIB::kHeaderSize);
    for (int i = 0; i < CDIB::kColorEntries; ++i) {
        const std::uint8_t* rgb = colorBuffer + 3 * i;
        table[i] = RgbQuad{rgb[2], rgb[1], rgb[0], 0};
    }
    picture.Install(std::move(info), std::move(bits));
    return true;
}

}  // namespace

GifDecodeResult DecodeGifImage(CDIB& picture, ByteReader& file, std::uint8_t packed) {
    std::uint8_t minimumCodeSize;
    if (!file.ReadByte(minimumCodeSize)) {
        return GifDecodeResult::FileEnded;
    }
    if (minimumCodeSize < 2 || minimumCodeSize > 8) {
        return GifDecodeResult::BadMinimumCodeSize;
    }
    const int width = std::max(picture.GetWidth(), 0);
    const int height = std::max(picture.GetHeight(), 0);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (pixels > CDIB::PixelBlockLimit()) {
        return GifDecodeResult::OutOfMemory;
    }
    const ScratchRelease release;
    JoinedData& data = g_joined;
    std::uint8_t* decoded = g_decoded.Reserve(pixels + kLzwOutputSlack);
    if (decoded == nullptr) {
        return GifDecodeResult::OutOfMemory;
    }
    try {
        data.Gather(file);
    } catch (const std::bad_alloc&) {
        return GifDecodeResult::OutOfMemory;
    }

    const LzwOutcome outcome =
        DecodeLzw(data.bytes.data(), data.DataBytes(), minimumCodeSize, decoded, pixels);

    // Whole rows only reach the picture, as each is finished.
    RowOrder order(height, (packed & kInterlaceFlag) != 0);
    const std::size_t rows = width == 0 ? 0 : outcome.produced / static_cast<std::size_t>(width);
    for (std::size_t k = 0; k < rows; ++k, order.Advance()) {
        std::memcpy(picture.PixelAddress(0, order.Row()), decoded + k * width, width);
    }

    if (outcome.result == GifDecodeResult::DataEnded) {
        file.Seek(data.endPosition);
        return data.terminated ? GifDecodeResult::DataEnded : GifDecodeResult::FileEnded;
    }
    file.Seek(data.PositionAfterBit(outcome.bitsRead));
    return outcome.result;
}

bool ReadGif(CDIB& picture, ByteReader& file) {
    std::uint8_t screen[13];
    if (file.Read(screen, sizeof screen) != sizeof screen || std::memcmp(screen, "GIF", 3) != 0) {
        return false;
    }
    // Entries the file's tables do not fill stay 0.
    std::uint8_t colors[kColorBufferSize] = {};
    if ((screen[10] & kColorTableFlag) != 0) {
        const std::size_t size = ColorTableBytes(screen[10]);
        if (file.Read(colors, size) != size) {
            return false;
        }
    }
    for (;;) {
        std::uint8_t introducer;
        if (!file.ReadByte(introducer)) {
            return false;
        }
        if (introducer == kImageDescriptor) {
            std::uint8_t descriptor[9];
            if (file.Read(descriptor, sizeof descriptor) != sizeof descriptor) {
                return false;
            }
            const int width = ReadU16(descriptor + 4);
            const int height = ReadU16(descriptor + 6);
            const std::uint8_t packed = descriptor[8];
            if ((packed & kColorTableFlag) != 0) {
                const std::size_t size = ColorTableBytes(packed);
                if (file.Read(colors, size) != size) {
                    return false;
                }
            }
            if (!InstallImage(picture, width, height, colors)) {
                return false;
            }
            // A broken image keeps what was decoded; the file's next block is read all the same.
            DecodeGifImage(picture, file, packed);
        } else if (introducer == kExtension) {
            std::uint8_t label;
            if (!file.ReadByte(label)) {
                return false;
            }
            if (label == 0) {
                continue;
            }
            std::uint8_t size;
            if (!file.ReadByte(size)) {
                return false;
            }
            while (size != 0) {
                if (!file.Skip(size) || !file.ReadByte(size)) {
                    return false;
                }
            }
        } else if (introducer != 0) {
            return true;
        }
    }
}

bool CDIB::ReadGif(ByteReader& file) { return kinemo::ReadGif(*this, file); }

}  // namespace kinemo
