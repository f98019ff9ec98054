/*
 * Turns drawn canvases into indexed GIF files that share one palette, and adds an enlarged contact
 * sheet for a sprite sheet when a review folder is set. parseOutputDirs reads and creates the
 * folders; PictureSet then quantises, checks and writes, and returns the indexed image so that the
 * caller can compose review pictures from it.
 */
#include "picture_set.h"

#include <filesystem>
#include <stdexcept>

#include "gif_writer.h"
#include "review.h"

namespace picgen {

namespace {

std::string stem(const std::string& fileName) {
    return std::filesystem::path(fileName).stem().string();
}

}  // namespace

OutputDirs parseOutputDirs(int argc, char** argv) {
    OutputDirs dirs;
    // Options are read in pairs: an unknown one is skipped with its value, a last one without a
    // value is ignored, and a repeated one overrides the earlier.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--out")
            dirs.pictures = argv[i + 1];
        else if (option == "--review")
            dirs.review = argv[i + 1];
    }
    if (dirs.pictures.empty())
        throw std::invalid_argument("usage: generator --out PICTURE_DIR [--review REVIEW_DIR]");
    std::filesystem::create_directories(dirs.pictures);
    if (!dirs.review.empty()) std::filesystem::create_directories(dirs.review);
    return dirs;
}

// The palette is held by reference and must outlive the set.
PictureSet::PictureSet(const Palette& palette, OutputDirs dirs)
    : palette_(palette), dirs_(std::move(dirs)) {}

IndexedImage PictureSet::writeSprite(const std::string& fileName, const Sheet& sheet,
                                     int reviewZoom, const QuantiseOptions& options) {
    IndexedImage image = quantise(sheet.canvas(), palette_, options);
    closePinholes(image, sheet.layout().frameWidth, sheet.layout().frameHeight,
                  palette_.keyIndex());
    // Checked after the holes are closed and before anything is written, so a rejected sheet
    // leaves no new picture behind.
    if (image.at(0, 0) != palette_.keyIndex())
        throw std::logic_error(fileName + ": the top-left pixel must stay transparent");
    writeGif(dirs_.pictures + "/" + fileName, image, palette_);
    if (reviewing())
        writeContactSheet(reviewPath(stem(fileName) + "-contact.png"), image, sheet.layout(),
                          palette_, reviewZoom);
    return image;
}

IndexedImage PictureSet::writeBackground(const std::string& fileName, const Canvas& canvas,
                                         const QuantiseOptions& options) {
    QuantiseOptions opaque = options;
    // Overrides the caller's threshold in a copy; the other options still apply.
    opaque.alphaThreshold = 0;
    IndexedImage image = quantise(canvas, palette_, opaque);
    writeGif(dirs_.pictures + "/" + fileName, image, palette_);
    return image;
}

// Call it only when reviewing(): without a review folder the path would start at the root.
std::string PictureSet::reviewPath(const std::string& fileName) const {
    return dirs_.review + "/" + fileName;
}

}  // namespace picgen
