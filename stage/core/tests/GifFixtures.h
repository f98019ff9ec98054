#pragma once
// GIF pictures for the reader's tests: encoded by giflib, decoded by giflib, or assembled code
// by code where a test needs a stream giflib would never write.

#include <cstdint>
#include <optional>
#include <vector>

namespace kinemo::test {

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

struct GifImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // top row first
    bool interlaced = false;
    std::vector<Rgb> localColors;  // empty: none
};

struct GifFile {
    std::vector<Rgb> globalColors;  // empty: none
    std::vector<GifImage> images;
    std::optional<int> transparentIndex;  // written as a graphic control extension
    bool comment = false;                 // a comment and an application extension
};

// Encodes with giflib (colour table sizes must be powers of two from 2 to 256).
std::vector<std::uint8_t> EncodeWithGiflib(const GifFile& gif);

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // top row first
    std::vector<Rgb> colors;           // the table in force for the image
};
// Decodes with giflib's DGifSlurp; nullopt when giflib refuses the file.
std::optional<std::vector<DecodedImage>> DecodeWithGiflib(const std::vector<std::uint8_t>& bytes);

// Pixels: uniformly random indices below `colors`.
std::vector<std::uint8_t> RandomPixels(int width, int height, int colors, unsigned seed);
// Pixels: a cartoon-like scene of flat shapes with outlines, indices below `colors`.
std::vector<std::uint8_t> CartoonPixels(int width, int height, int colors, unsigned seed);
std::vector<Rgb> RandomColors(int count, unsigned seed);
// Pixels: a sheet of frameWidth × frameHeight frames, each an outlined figure on index 0 (the
// key colour), indices below `colors`.
std::vector<std::uint8_t> SpriteSheetPixels(int width, int height, int frameWidth, int frameHeight,
                                            int colors, unsigned seed);

// Greedy GIF LZW encoding (clear first, end last). With clearWhenFull false the table stays
// full to the end, as encoders that defer the clear code write it.
std::vector<int> EncodeLzw(const std::vector<std::uint8_t>& pixels, int minimumCodeSize,
                           bool clearWhenFull);
// Packs codes least significant bit first at the widths a decoder reads them, into sub-blocks
// of `blockSize` bytes, with the minimum code size byte first and a terminator last unless
// `terminate` is false.
std::vector<std::uint8_t> PackCodes(const std::vector<int>& codes, int minimumCodeSize,
                                    int blockSize = 255, bool terminate = true);
// A whole file around one image's already packed data: header, optional global table of
// 2^bits entries, image descriptor (with packed byte), the data, the trailer.
std::vector<std::uint8_t> AssembleGif(int width, int height, const std::vector<Rgb>& globalColors,
                                      std::uint8_t packed,
                                      const std::vector<std::uint8_t>& imageData,
                                      bool trailer = true);

}  // namespace kinemo::test
