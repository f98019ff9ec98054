/*
 * Builds GIF byte streams for tests and turns them back into pixels. One route goes through
 * giflib, whose read and write callbacks work on vectors in memory, so no file is touched. The
 * other builds a stream in three steps: pixels become LZW codes, codes become sub-blocks, and
 * these are wrapped in a header and descriptor, with no check on the codes or data, so broken
 * streams can be made too. The picture and colour generators feed either route. They share no
 * state: each call seeds its own engine, so equal arguments repeat the result within one build.
 */
#include "GifFixtures.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace kinemo::test {

namespace {

// Smallest bit count, at least 1, whose power of two holds `count` entries: 5 gives 3, 16 gives 4,
// and both 0 and 1 give 1.
int BitsFor(std::size_t count) {
    int bits = 1;
    while ((std::size_t{1} << bits) < count) {
        ++bits;
    }
    return bits;
}

// The caller owns the map and frees it with GifFreeMapObject, which accepts null. Null stands for
// "no table" in giflib's put calls. GifMakeMapObject copies the entries, so the local vector may
// go, and it also returns null when the count is not a power of two.
ColorMapObject* MakeMap(const std::vector<Rgb>& colors) {
    if (colors.empty()) {
        return nullptr;
    }
    std::vector<GifColorType> entries;
    for (const Rgb& c : colors) {
        entries.push_back(GifColorType{c.red, c.green, c.blue});
    }
    return GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
}

// giflib hands back the pointer given to EGifOpen as UserData. Returning the full count tells it
// that the write succeeded.
int WriteToVector(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}

struct MemoryInput {
    const std::vector<std::uint8_t>* bytes;
    std::size_t position;
};

// Hands out at most what is left, so the end of the data shows as a short count, which giflib
// takes as a read failure. `position` never passes the size, which keeps the subtraction from
// wrapping.
int ReadFromVector(GifFileType* gif, GifByteType* bytes, int count) {
    auto* in = static_cast<MemoryInput*>(gif->UserData);
    const std::size_t n = std::min<std::size_t>(count, in->bytes->size() - in->position);
    std::memcpy(bytes, in->bytes->data() + in->position, n);
    in->position += n;
    return static_cast<int>(n);
}

}  // namespace

std::vector<std::uint8_t> EncodeWithGiflib(const GifFile& file) {
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToVector, &error);
    // The version goes out with the header, so it has to be chosen before EGifPutScreenDesc.
    EGifSetGifVersion(gif, true);
    int screenWidth = 0, screenHeight = 0;
    // The screen must cover the largest image in each direction, as images may differ in size and
    // all sit at 0, 0.
    for (const GifImage& image : file.images) {
        screenWidth = std::max(screenWidth, image.width);
        screenHeight = std::max(screenHeight, image.height);
    }
    ColorMapObject* global = MakeMap(file.globalColors);
    EGifPutScreenDesc(gif, screenWidth, screenHeight, 8, 0, global);
    // giflib keeps its own copy of the table, so this one is freed at once.
    GifFreeMapObject(global);
    if (file.comment) {
        EGifPutComment(gif, "made for a test");
        const char app[] = "NETSCAPE2.0";
        const unsigned char loop[] = {1, 0, 0};
        EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
        // The length 11 leaves out the string's terminating zero.
        EGifPutExtensionBlock(gif, 11, app);
        EGifPutExtensionBlock(gif, 3, loop);
        EGifPutExtensionTrailer(gif);
    }
    for (const GifImage& image : file.images) {
        // A graphic control extension applies only to the next image, so it is repeated before
        // each one. Its first byte sets the transparency flag, and the delay of 10 is stored low
        // byte first.
        if (file.transparentIndex) {
            const unsigned char control[4] = {1, 10, 0,
                                              static_cast<unsigned char>(*file.transparentIndex)};
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
        }
        ColorMapObject* local = MakeMap(image.localColors);
        EGifPutImageDesc(gif, 0, 0, image.width, image.height, image.interlaced, local);
        GifFreeMapObject(local);
        std::vector<int> order;
        // EGifPutLine writes rows in the order it gets them, even for an interlaced image, so the
        // four passes are laid out here. A height of 9 gives rows 0, 8, then 4, then 2, 6, then 1,
        // 3, 5, 7.
        if (image.interlaced) {
            const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass) {
                for (int row = start[pass]; row < image.height; row += step[pass]) {
                    order.push_back(row);
                }
            }
        } else {
            for (int row = 0; row < image.height; ++row) {
                order.push_back(row);
            }
        }
        for (int row : order) {
            // EGifPutLine takes a writable buffer, so each row is copied out of the const image.
            // `pixels` must hold width × height indices.
            std::vector<GifPixelType> line(image.pixels.begin() + row * image.width,
                                           image.pixels.begin() + (row + 1) * image.width);
            EGifPutLine(gif, line.data(), image.width);
        }
    }
    // Closing writes the trailer, so `out` is complete only after this call.
    EGifCloseFile(gif, &error);
    return out;
}

std::optional<std::vector<DecodedImage>> DecodeWithGiflib(const std::vector<std::uint8_t>& bytes) {
    // giflib keeps a pointer to this object, so it must live until DGifCloseFile.
    MemoryInput input{&bytes, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&input, ReadFromVector, &error);
    if (gif == nullptr) {
        return std::nullopt;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return std::nullopt;
    }
    // DGifSlurp has already put interlaced rows back in top-down order. The saved images belong to
    // `gif`, so pixels and colours are copied before it is closed.
    std::vector<DecodedImage> images;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        DecodedImage image;
        image.width = saved.ImageDesc.Width;
        image.height = saved.ImageDesc.Height;
        image.pixels.assign(saved.RasterBits, saved.RasterBits + image.width * image.height);
        // A local table takes precedence over the global one. With neither, `colors` stays empty.
        const ColorMapObject* map =
            saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
        for (int c = 0; map != nullptr && c < map->ColorCount; ++c) {
            image.colors.push_back(
                Rgb{map->Colors[c].Red, map->Colors[c].Green, map->Colors[c].Blue});
        }
        images.push_back(std::move(image));
    }
    DGifCloseFile(gif, &error);
    return images;
}

std::vector<std::uint8_t> RandomPixels(int width, int height, int colors, unsigned seed) {
    std::mt19937 random(seed);
    // `colors` must be at least 1 for a valid range, and at most 256 for the indices to fit a
    // byte.
    std::uniform_int_distribution<int> index(0, colors - 1);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
    for (auto& p : pixels) {
        p = static_cast<std::uint8_t>(index(random));
    }
    return pixels;
}

std::vector<std::uint8_t> CartoonPixels(int width, int height, int colors, unsigned seed) {
    std::mt19937 random(seed);
    // The remainders keep the fixed indices in range for small tables: with two colours the
    // ground, 2 % 2, becomes 0, the same as the sky.
    const int sky = 0 % colors, outline = 1 % colors;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height,
                                     static_cast<std::uint8_t>(sky));
    // A ground band, then outlined discs and boxes in flat colours.
    for (int y = height * 2 / 3; y < height; ++y) {
        std::fill_n(pixels.begin() + y * width, width, static_cast<std::uint8_t>(2 % colors));
    }
    std::uniform_int_distribution<int> px(0, std::max(width - 1, 0)),
        py(0, std::max(height - 1, 0));
    // The inner max keeps the upper bound above 3 for small pictures: 20 × 10 gives 3 to 4, while
    // 123 × 77 gives 3 to 19.
    std::uniform_int_distribution<int> size(3, std::max(4, std::min(width, height) / 4));
    std::uniform_int_distribution<int> colour(0, colors - 1);
    for (int shape = 0; shape < 24; ++shape) {
        // The order of these draws fixes the scene for a seed. Later shapes paint over earlier
        // ones.
        const int cx = px(random), cy = py(random), r = size(random);
        const auto fill = static_cast<std::uint8_t>(colour(random));
        const bool disc = shape % 2 == 0;
        for (int y = std::max(cy - r, 0); y < std::min(cy + r, height); ++y) {
            for (int x = std::max(cx - r, 0); x < std::min(cx + r, width); ++x) {
                const int dx = x - cx, dy = y - cy;
                const int d2 = dx * dx + dy * dy;
                const bool inside = disc ? d2 < r * r : true;
                // For a disc with r = 10, squared distances 64 to 99 are outline and smaller ones
                // are fill.
                const bool edge = disc ? d2 >= (r - 2) * (r - 2)
                                       : (std::abs(dx) >= r - 2 || std::abs(dy) >= r - 2);
                if (inside) {
                    pixels[y * width + x] = edge ? static_cast<std::uint8_t>(outline) : fill;
                }
            }
        }
    }
    return pixels;
}

std::vector<std::uint8_t> SpriteSheetPixels(int width, int height, int frameWidth, int frameHeight,
                                            int colors, unsigned seed) {
    std::mt19937 random(seed);
    // Index 0 is the background and 1 the outline, so figures draw from 2 up and `colors` must be
    // at least 3.
    std::uniform_int_distribution<int> colour(2, colors - 1);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height, 0);
    // Only whole frames are drawn: at width 100 and frame width 32 they start at 0, 32 and 64, and
    // columns 96 to 99 stay 0. Frame sizes must be positive or the loops would not advance.
    for (int top = 0; top + frameHeight <= height; top += frameHeight) {
        for (int left = 0; left + frameWidth <= width; left += frameWidth) {
            // A body (ellipse) and a head (disc), outlined, shifted a little per frame.
            const int shift = static_cast<int>(random() % 7) - 3;
            const auto body = static_cast<std::uint8_t>(colour(random));
            const auto head = static_cast<std::uint8_t>(colour(random));
            // Body and head move in opposite directions by up to 3 pixels, so the pose varies
            // between frames.
            const double bx = frameWidth / 2.0 + shift, by = frameHeight * 0.62;
            const double rx = frameWidth * 0.36, ry = frameHeight * 0.34;
            const double hx = frameWidth / 2.0 - shift, hy = frameHeight * 0.22,
                         hr = std::min(frameWidth, frameHeight) * 0.2;
            for (int y = 0; y < frameHeight; ++y) {
                for (int x = 0; x < frameWidth; ++x) {
                    const double e =
                        ((x - bx) * (x - bx)) / (rx * rx) + ((y - by) * (y - by)) / (ry * ry);
                    const double d = std::hypot(x - hx, y - hy);
                    std::uint8_t v = 0;
                    if (e < 1.0) v = e > 0.85 ? 1 : body;
                    // Tested after the body, so the head covers it where they overlap.
                    if (d < hr) v = d > hr - 2 ? 1 : head;
                    pixels[static_cast<std::size_t>(top + y) * width + left + x] = v;
                }
            }
        }
    }
    return pixels;
}

std::vector<Rgb> RandomColors(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<Rgb> colors;
    for (int i = 0; i < count; ++i) {
        // One draw supplies all three channels from its low 24 bits: 0x332211 gives red 0x11,
        // green 0x22, blue 0x33. Without a distribution, the colours depend on the engine alone.
        const unsigned v = random();
        colors.push_back(Rgb{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                             static_cast<std::uint8_t>(v >> 16)});
    }
    return colors;
}

// Each pixel must be below 1 << minimumCodeSize, or it would collide with the clear and end codes.
// For pixels 1, 2, 3, 1, 2, 3, 1 at size 2, clear is 4 and end is 5. The pairs 1-2, 2-3 and 3-1
// become 6, 7 and 8, so the result is 4, 1, 2, 3, 6, 8, 5.
std::vector<int> EncodeLzw(const std::vector<std::uint8_t>& pixels, int minimumCodeSize,
                           bool clearWhenFull) {
    const int clear = 1 << minimumCodeSize;
    // Indexed by prefix code × 256 + next pixel. It holds the code of the extended string, or -1
    // if there is none, so reset must run before the first lookup.
    std::vector<int> table(4096 * 256);
    int next = clear + 2;
    const auto reset = [&] {
        std::fill(table.begin(), table.end(), -1);
        next = clear + 2;
    };
    reset();
    std::vector<int> codes{clear};
    if (pixels.empty()) {
        codes.push_back(clear + 1);
        return codes;
    }
    int current = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const int k = pixels[i];
        const int extended = table[current * 256 + k];
        if (extended >= 0) {
            current = extended;
            continue;
        }
        codes.push_back(current);
        // Codes have at most 12 bits, so 4095 is the last one given out. Once full, the table is
        // either cleared, with no entry for this pair, or kept as it is for further matches.
        if (next < 4096) {
            table[current * 256 + k] = next++;
        } else if (clearWhenFull) {
            codes.push_back(clear);
            reset();
        }
        current = k;
    }
    codes.push_back(current);
    codes.push_back(clear + 1);
    return codes;
}

std::vector<std::uint8_t> PackCodes(const std::vector<int>& codes, int minimumCodeSize,
                                    int blockSize, bool terminate) {
    // Widths follow the decoder: its table grows by one for every code after the first.
    const int clear = 1 << minimumCodeSize;
    // At size 2 codes start 3 bits wide with 6 as the first free one. After 4, 1, 2, 3 `next` has
    // reached 8, so the following code takes 4 bits.
    int width = minimumCodeSize + 1, next = clear + 2;
    bool hasPrevious = false;
    std::vector<std::uint8_t> data;
    std::uint32_t accumulator = 0;
    int bits = 0;
    for (int code : codes) {
        // The mask stops an oversized code from spilling into its neighbours: 30 at width 4 goes
        // out as 14. Fewer than 8 bits wait here between codes, so 12 more fit easily.
        accumulator |= static_cast<std::uint32_t>(code & ((1 << width) - 1)) << bits;
        bits += width;
        while (bits >= 8) {
            data.push_back(static_cast<std::uint8_t>(accumulator));
            accumulator >>= 8;
            bits -= 8;
        }
        if (code == clear) {
            width = minimumCodeSize + 1;
            next = clear + 2;
            hasPrevious = false;
        } else if (code != clear + 1) {
            // The first code after a clear has no predecessor to extend and adds no entry. Width
            // stops at 12 even when the table is full.
            if (hasPrevious && next < 4096) {
                ++next;
                if (next == (1 << width) && width < 12) {
                    ++width;
                }
            }
            hasPrevious = true;
        }
    }
    // The last partial byte is padded with zero bits at the top.
    if (bits > 0) {
        data.push_back(static_cast<std::uint8_t>(accumulator));
    }
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(minimumCodeSize)};
    // A sub-block's length is one byte, so `blockSize` must be 1 to 255. Twelve bytes at size 5
    // give blocks of 5, 5 and 2.
    for (std::size_t i = 0; i < data.size(); i += blockSize) {
        const std::size_t n = std::min<std::size_t>(blockSize, data.size() - i);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), data.begin() + i, data.begin() + i + n);
    }
    if (terminate) {
        out.push_back(0);
    }
    return out;
}

std::vector<std::uint8_t> AssembleGif(int width, int height, const std::vector<Rgb>& globalColors,
                                      std::uint8_t packed,
                                      const std::vector<std::uint8_t>& imageData, bool trailer) {
    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    const auto put16 = [&](int v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    put16(width);
    put16(height);
    if (globalColors.empty()) {
        out.push_back(0);
    } else {
        // The top bit announces a global table and the low three bits hold its bit count less one:
        // 16 colours give 0x83.
        out.push_back(static_cast<std::uint8_t>(0x80 | (BitsFor(globalColors.size()) - 1)));
    }
    out.push_back(0);
    out.push_back(0);
    for (std::size_t i = 0; i < globalColors.size(); ++i) {
        out.push_back(globalColors[i].red);
        out.push_back(globalColors[i].green);
        out.push_back(globalColors[i].blue);
    }
    // The header can only state powers of two, so the table is filled up with black: 5 colours get
    // 3 more entries. The empty check matters because BitsFor(0) is 1 and would add two entries.
    for (std::size_t i = globalColors.size();
         !globalColors.empty() && i < (std::size_t{1} << BitsFor(globalColors.size())); ++i) {
        out.insert(out.end(), {0, 0, 0});
    }
    out.push_back(0x2C);
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    // Copied unchanged, so the caller picks the flags; 0x40 marks the image as interlaced without
    // reordering its rows.
    out.push_back(packed);
    out.insert(out.end(), imageData.begin(), imageData.end());
    if (trailer) {
        out.push_back(0x3B);
    }
    return out;
}

}  // namespace kinemo::test
