/*
 * Reads the blocks of a GIF in file order from a shared ByteReader, each function taking over
 * where the last one stopped. The fixed-size readers fetch their whole block first, so a short
 * file leaves the output struct untouched. Gather strips the size bytes out of the image data, and
 * PositionAfterBit later turns a bit count in the joined run back into a file position.
 */
#include "GifBlocks.h"

#include <cstring>

#include "LittleEndian.h"

namespace kinemo {

namespace {

// Three bytes for each of 2^(n+1) entries: n = 0 gives 6 bytes, and n = 7 gives 768, which just
// fills kGifColorBufferSize.
std::size_t ColorTableBytes(std::uint8_t packed) { return 3u << ((packed & 7) + 1); }

}  // namespace

bool ReadGifHeader(ByteReader& file) {
    std::uint8_t header[6];
    return file.Read(header, sizeof header) == sizeof header && std::memcmp(header, "GIF", 3) == 0;
}

bool ReadScreenDescriptor(ByteReader& file, GifScreenDescriptor& screen) {
    std::uint8_t fields[7];
    if (file.Read(fields, sizeof fields) != sizeof fields) {
        return false;
    }
    screen.width = ReadU16(fields);
    screen.height = ReadU16(fields + 2);
    screen.packed = fields[4];
    return true;
}

bool ReadColorTable(ByteReader& file, std::uint8_t packed, std::uint8_t* colors) {
    if ((packed & kGifColorTableFlag) == 0) {
        return true;
    }
    const std::size_t size = ColorTableBytes(packed);
    return file.Read(colors, size) == size;
}

bool SkipExtension(ByteReader& file) {
    std::uint8_t label;
    if (!file.ReadByte(label)) {
        return false;
    }
    if (label == 0) {
        return true;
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
    return true;
}

bool ReadImageDescriptor(ByteReader& file, GifImageDescriptor& image) {
    // The separator at +0 is already read: the fields start at +1.
    std::uint8_t fields[9];
    if (file.Read(fields, sizeof fields) != sizeof fields) {
        return false;
    }
    image.width = ReadU16(fields + 4);
    image.height = ReadU16(fields + 6);
    image.packed = fields[8];
    return true;
}

void GifImageData::Gather(ByteReader& file, std::size_t slackBytes) {
    bytes.clear();
    blockEnds.clear();
    terminated = false;
    slack = 0;
    std::uint8_t size;
    while (file.ReadByte(size)) {
        if (size == 0) {
            terminated = true;
            break;
        }
        const std::size_t start = bytes.size();
        bytes.resize(start + size);
        const std::size_t got = file.Read(bytes.data() + start, size);
        // Drops the bytes a cut-off sub-block did not deliver; its end is still recorded below, so
        // the lookup covers a partial block too.
        bytes.resize(start + got);
        blockEnds.push_back({bytes.size(), file.Position()});
        if (got < size) {
            break;
        }
    }
    endPosition = file.Position();
    bytes.resize(bytes.size() + slackBytes, 0);
    slack = slackBytes;
}

// With joined ends at 255 and 300, bit count 2040 ends in byte 254 and gives the first block's
// end, while 2041 reaches byte 255 and gives the second's. Zero bits count as being in the first
// block.
std::size_t GifImageData::PositionAfterBit(std::size_t bitsRead) const {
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

}  // namespace kinemo
