#pragma once

#include <string>
#include <vector>

#include "indexed_image.h"
#include "palette.h"
#include "sheet.h"

namespace picgen {

// Every frame of a sheet on a checkerboard (so key pixels show), enlarged, with its number.
void writeContactSheet(const std::string& path, const IndexedImage& sheet,
                       const SheetLayout& layout, const Palette& palette, int zoom = 2);

// The background with the places the game uses drawn over it.
class LayoutOverlay {
  public:
    LayoutOverlay(const IndexedImage& background, const Palette& palette);
    void box(int x, int y, int width, int height, const std::string& label, Rgb colour);
    void point(int x, int y, const std::string& label, Rgb colour);
    void write(const std::string& path) const;

  private:
    Canvas canvas_;
};

// A copy of the game's stage for review: sprites drawn over the background the way the stage
// draws them (key skipped, nearest-neighbour scaling with the top-left corner kept).
class ReviewStage {
  public:
    explicit ReviewStage(const IndexedImage& background) : image_(background) {}
    void draw(const IndexedImage& sheet, const SheetLayout& layout, int frame, int x, int y,
              int scalePercent, std::uint8_t keyIndex);
    const IndexedImage& image() const { return image_; }
    IndexedImage& image() { return image_; }

  private:
    IndexedImage image_;
};

// Stage snapshots cut to one region and laid out in a grid, each labelled.
class Filmstrip {
  public:
    Filmstrip(int x, int y, int width, int height, int columns, int zoom = 1);
    void add(const IndexedImage& stage, const std::string& label);
    void write(const std::string& path, const Palette& palette) const;

  private:
    int x_, y_, width_, height_, columns_, zoom_;
    std::vector<std::pair<IndexedImage, std::string>> cells_;
};

}  // namespace picgen
