/*
 * Writes an indexed picture through giflib: first the colour map, then the screen and image
 * descriptors, then the pixels line by line. Each failure becomes an exception, and the two small
 * deleters free the giflib objects on the way out.
 */
#include "gif_writer.h"

#include <gif_lib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace picgen {

namespace {

struct GifCloser {
    // Runs only when an exception leaves writeGif early, so the close error is dropped in favour
    // of the first one.
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

void writeGif(const std::string& path, const IndexedImage& image, const Palette& palette) {
    auto fail = [&path](int error) {
        throw std::runtime_error("cannot write " + path + ": " + GifErrorString(error));
    };
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(256, nullptr));
    if (!map) throw std::runtime_error("out of memory writing " + path);
    for (int i = 0; i < 256; ++i) {
        const Rgb c = palette[static_cast<std::uint8_t>(i)];
        map->Colors[i] = {c.r, c.g, c.b};
    }
    int error = 0;
    // The false lets an existing file be overwritten.
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(path.c_str(), false, &error));
    if (!gif) fail(error);
    // Must come before the screen descriptor, because that call writes the version header.
    EGifSetGifVersion(gif.get(), true);
    // The key index is recorded as the background colour. The image gets no map of its own, so its
    // pixels refer to the global one.
    if (EGifPutScreenDesc(gif.get(), image.width, image.height, 8, palette.keyIndex(), map.get()) ==
            GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, image.width, image.height, false, nullptr) == GIF_ERROR)
        fail(gif->Error);
    std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) row[x] = image.at(x, y);
        if (EGifPutLine(gif.get(), row.data(), image.width) == GIF_ERROR) fail(gif->Error);
    }
    int closeError = 0;
    // Released first so that the deleter cannot close the file a second time; closing by hand also
    // lets a late write error be reported.
    if (EGifCloseFile(gif.release(), &closeError) == GIF_ERROR) fail(closeError);
    // giflib creates files readable by their owner only; the program directory is for everyone.
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
}

}  // namespace picgen
