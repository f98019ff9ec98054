#pragma once
// The blocks of a GIF file, one reader each. Every reader starts at the reader's position and
// returns FALSE when the file ends inside its block; multi-byte fields are little-endian.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kinemo_core/ByteReader.h"

namespace kinemo {

inline constexpr std::uint8_t kGifImageSeparator = 0x2C;
inline constexpr std::uint8_t kGifExtensionIntroducer = 0x21;
// The packed-fields bit of a logical screen or image descriptor that announces a colour table.
inline constexpr std::uint8_t kGifColorTableFlag = 0x80;
// The packed-fields bit of an image descriptor that marks interlaced rows.
inline constexpr std::uint8_t kGifInterlaceFlag = 0x40;
// Room for the largest colour table (256 entries of three bytes).
inline constexpr std::size_t kGifColorBufferSize = 768;

// Header: 6 bytes.
//   +0 Signature "GIF"
//   +3 Version ("87a", "89a"; not checked)
bool ReadGifHeader(ByteReader& file);

// Logical screen descriptor: 7 bytes after the header.
//   +0 Logical Screen Width
//   +2 Logical Screen Height
//   +4 Packed Fields: bit 7 global colour table, bits 6-4 colour resolution, bit 3 sort,
//      bits 2-0 table size (2^(n+1) entries)
//   +5 Background Colour Index
//   +6 Pixel Aspect Ratio
struct GifScreenDescriptor {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t packed = 0;
};
bool ReadScreenDescriptor(ByteReader& file, GifScreenDescriptor& screen);

// Colour table (global after the screen descriptor, local after an image descriptor), present
// when the packed fields have kGifColorTableFlag: 2^(n+1) entries of
//   +0 Red  +1 Green  +2 Blue
// where n is the packed fields' bits 2-0. Fills the start of `colors`, leaving the rest as it
// was; without the flag nothing is read and TRUE returned.
bool ReadColorTable(ByteReader& file, std::uint8_t packed, std::uint8_t* colors);

// Extension, its introducer already read:
//   +0 Extension Introducer (0x21)
//   +1 Extension Label
//   +2 sub-blocks: a size byte n, n data bytes, ...; a size byte 0 ends them
// Every extension is skipped whole. A label of 0 is taken as a lone byte: the next byte is read
// as a block introducer again.
bool SkipExtension(ByteReader& file);

// Image descriptor, its separator already read:
//   +0 Image Separator (0x2C)
//   +1 Image Left Position
//   +3 Image Top Position
//   +5 Image Width
//   +7 Image Height
//   +9 Packed Fields: bit 7 local colour table, bit 6 interlace, bit 5 sort, bits 4-3 reserved,
//      bits 2-0 local table size
// The position is not used: the picture is the image alone.
struct GifImageDescriptor {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t packed = 0;
};
bool ReadImageDescriptor(ByteReader& file, GifImageDescriptor& image);

// Image data, after the image descriptor and its local colour table:
//   +0 LZW Minimum Code Size (read and checked by the decoder before the rest)
//   +1 sub-blocks: a size byte n, n bytes of codes, ...; a size byte 0 ends them
// The sub-blocks are joined into one run of codes, remembering where each one ends in the run
// and in the file, so that the reader can be left just where a byte-by-byte reader would stop.
struct GifImageData {
    // The codes, followed by `slack` zero bytes that a code reader may read ahead.
    std::vector<std::uint8_t> bytes;
    struct BlockEnd {
        std::size_t joined;
        std::size_t file;
    };
    std::vector<BlockEnd> blockEnds;
    bool terminated = false;  // a 0 size byte ended the run (else the file did)
    std::size_t endPosition = 0;
    std::size_t slack = 0;

    // Reads the sub-blocks up to the terminator or the end of the file, whichever comes first.
    // Throws std::bad_alloc when the run does not fit in memory.
    void Gather(ByteReader& file, std::size_t slackBytes);
    std::size_t DataBytes() const { return bytes.size() - slack; }
    // File position after the sub-block holding the last bit read.
    std::size_t PositionAfterBit(std::size_t bitsRead) const;
};

}  // namespace kinemo
