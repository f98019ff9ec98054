#include <cstddef>
#include <cstdint>

#include "FuzzUse.h"
#include "kinemo_core/GifReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kinemo::CDIB::SetPixelBlockLimit(kFuzzPixelBlockLimit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kinemo::CDIB picture;
    kinemo::ByteReader reader({data, size});
    kinemo::ReadGif(picture, reader);
    // A failed read may leave a new, partly decoded picture: it must be as sound as any other.
    UsePicture(picture);
    return 0;
}
