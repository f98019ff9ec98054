/*
 * Feeds arbitrary bytes to the BMP reader under a lowered pixel block limit, then exercises the
 * picture even when reading failed.
 */
#include <cstddef>
#include <cstdint>

#include "FuzzUse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kinemo::CDIB::SetPixelBlockLimit(kFuzzPixelBlockLimit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kinemo::CDIB picture;
    kinemo::ByteReader reader({data, size});
    picture.ReadBmp(reader);
    UsePicture(picture);
    return 0;
}
