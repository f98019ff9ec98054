#include "kinemo_core/GifReader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "DibHeader.h"
#include "GifBlocks.h"
#include "LzwDecoder.h"

namespace kinemo {

namespace {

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

// All the working memory of the GIF decoder besides the LZW code tables (LzwDecoder.cpp): the
// image data's sub-blocks joined into one run, and the pixels decoded in data order (rows top to
// bottom, or in interlace order) before they go to their rows. Like the code tables, one
// instance serves every decode, so that a picture's worth of memory is not allocated and faulted
// in afresh for each picture; decoding is therefore not re-entrant. Blocks above
// kKeptScratchBytes are given back when their image is done.
class GifScratch {
  public:
    // The scratch of one image's decode: trimmed to the kept size when the decode ends, however
    // it ends.
    class Lease {
      public:
        explicit Lease(GifScratch& scratch) : m_scratch(scratch) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { m_scratch.ShrinkToKept(); }

      private:
        GifScratch& m_scratch;
    };

    GifImageData data;

    // Room for `pixels` decoded bytes and the string the decoder may write past them; nullptr
    // when out of memory. Left uninitialised: only bytes the decoder wrote are ever copied out.
    std::uint8_t* ReserveDecoded(std::size_t pixels) {
        const std::size_t size = pixels + kLzwOutputSlack;
        if (size > m_decodedCapacity) {
            m_decoded.reset(new (std::nothrow) std::uint8_t[size]);
            m_decodedCapacity = m_decoded ? size : 0;
        }
        return m_decoded.get();
    }

  private:
    void ShrinkToKept() {
        if (m_decodedCapacity > kKeptScratchBytes) {
            m_decoded.reset();
            m_decodedCapacity = 0;
        }
        FreeIfLarge(data.bytes);
        FreeIfLarge(data.blockEnds);
    }

    std::unique_ptr<std::uint8_t[]> m_decoded;
    std::size_t m_decodedCapacity = 0;
};
GifScratch g_scratch;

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
    const GifScratch::Lease lease(g_scratch);
    std::uint8_t* const decoded = g_scratch.ReserveDecoded(pixels);
    if (decoded == nullptr) {
        return GifDecodeResult::OutOfMemory;
    }
    GifImageData& data = g_scratch.data;
    try {
        data.Gather(file, kLzwInputSlack);
    } catch (const std::bad_alloc&) {
        return GifDecodeResult::OutOfMemory;
    }

    const LzwOutcome outcome =
        DecodeLzw(data.bytes.data(), data.DataBytes(), minimumCodeSize, decoded, pixels);

    // Whole rows only reach the picture, as each is finished.
    RowOrder order(height, (packed & kGifInterlaceFlag) != 0);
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
    GifScreenDescriptor screen;
    if (!ReadGifHeader(file) || !ReadScreenDescriptor(file, screen)) {
        return false;
    }
    // Entries the file's tables do not fill stay 0; a local table overwrites the start of the
    // global one for this image and every later one.
    std::uint8_t colors[kGifColorBufferSize] = {};
    if (!ReadColorTable(file, screen.packed, colors)) {
        return false;
    }
    for (;;) {
        std::uint8_t introducer;
        if (!file.ReadByte(introducer)) {
            return false;
        }
        if (introducer == kGifImageSeparator) {
            GifImageDescriptor image;
            if (!ReadImageDescriptor(file, image) || !ReadColorTable(file, image.packed, colors) ||
                !InstallImage(picture, image.width, image.height, colors)) {
                return false;
            }
            // A broken image keeps what was decoded; the file's next block is read all the same.
            DecodeGifImage(picture, file, image.packed);
        } else if (introducer == kGifExtensionIntroducer) {
            if (!SkipExtension(file)) {
                return false;
            }
        } else if (introducer != 0) {
            // The trailer (0x3B), or any other byte, ends the file.
            return true;
        }
    }
}

bool CDIB::ReadGif(ByteReader& file) { return kinemo::ReadGif(*this, file); }

}  // namespace kinemo
