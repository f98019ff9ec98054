#pragma once
// The GIF reader: walks a GIF file's blocks and decodes each image's LZW data into a CDIB.
//
// The result is always an 8-bit picture of the image's own size with 256 colour entries (the
// global table, replaced by an image's local table; entries the file does not fill are 0).
// Every extension is skipped, so a transparent colour is an ordinary index. A file of several
// images leaves the last one. Once an image descriptor is met the new picture is installed and
// then decoded; broken image data leaves the rows decoded so far (the rest stay 0) and reading
// goes on with the next block. The decoder's code tables are fixed-size and shared by the whole
// process, and so is its one scratch object: decoding is not re-entrant (everything runs on the
// UI thread). The picture-sized scratch is kept between decodes only up to a small bound
// (2 MiB); larger blocks are freed when their image is decoded.

#include <cstdint>

#include "kinemo_core/ByteReader.h"
#include "kinemo_core/Dib.h"

namespace kinemo {

// Every way the LZW data of one image can end.
enum class GifDecodeResult {
    Ok,                  // the end code was met
    BadMinimumCodeSize,  // below 2 or above 8
    CodeOutOfRange,      // a code above the next free code
    FirstCodeUndefined,  // the next free code with no previous code (right after a clear)
    DataEnded,           // a block terminator before the end code
    FileEnded,           // the file ended inside the image data
    OutOfMemory,
};

// Reads a GIF from the reader's position into picture; TRUE when the trailer (or any byte that
// is not a block introducer) is reached.
bool ReadGif(CDIB& picture, ByteReader& file);

// Decodes the image data that follows an image descriptor (whose packed byte is given) into the
// picture's installed pixel block. The reader is left after the sub-block holding the last code
// read (after the terminator when the data ran out).
GifDecodeResult DecodeGifImage(CDIB& picture, ByteReader& file, std::uint8_t packed);

}  // namespace kinemo
