#include "kinemo_core/GifReader.h"

namespace kinemo {

bool ReadGif(CDIB&, ByteReader&) { return false; }

GifDecodeResult DecodeGifImage(CDIB&, ByteReader&, std::uint8_t) {
    return GifDecodeResult::DataEnded;
}

bool CDIB::ReadGif(ByteReader& file) { return kinemo::ReadGif(*this, file); }

}  // namespace kinemo
