#pragma once

#include <string>

#include "indexed_image.h"
#include "palette.h"
#include "sheet.h"

namespace picgen {

// Where a generator writes: the game's picture folder and the review folder.
struct OutputDirs {
    std::string pictures;
    std::string review;
};
// Reads "--out DIR [--review DIR]" (no review output without --review); throws
// std::invalid_argument with a usage text otherwise.
OutputDirs parseOutputDirs(int argc, char** argv);

// Writes one game's pictures, all in that game's palette, each with its review sheet.
class PictureSet {
  public:
    PictureSet(const Palette& palette, OutputDirs dirs);

    const Palette& palette() const { return palette_; }
    // A sprite sheet: quantised with the key for uncovered pixels, tiny enclosed holes closed
    // (closePinholes); its top-left pixel must
    // come out as the key (throws otherwise). Also writes <stem>-contact.png when reviewing.
    IndexedImage writeSprite(const std::string& fileName, const Sheet& sheet, int reviewZoom = 2,
                             const QuantiseOptions& options = {});
    // A fully drawn background; no pixel takes the key.
    IndexedImage writeBackground(const std::string& fileName, const Canvas& canvas,
                                 const QuantiseOptions& options = {});
    bool reviewing() const { return !dirs_.review.empty(); }
    std::string reviewPath(const std::string& fileName) const;

  private:
    const Palette& palette_;
    OutputDirs dirs_;
};

}  // namespace picgen
