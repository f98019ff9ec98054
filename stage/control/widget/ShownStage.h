#pragma once
// What the window shows of the stage: a copy of the stage buffer's pixels as they were painted,
// with the colour table they were painted through. The control compares the changed rectangles
// with it before asking Qt for a repaint, so a repaint covers only pixels that really changed and
// a tick that changed nothing paints nothing.
//
// What is shown counts as unknown until a paint covers the whole stage, and again after a paint
// through another colour table covered only part of it (the window then shows two tables) or
// after the window showed something else. While unknown, every changed rectangle counts as
// changed, whole.

#include <QRegion>
#include <array>
#include <cstdint>
#include <vector>

#include "kinemo_core/Dib.h"
#include "kinemo_core/Geometry.h"

namespace kinemo::widget {

class CShownStage {
  public:
    // The parts of `rects` (stage coordinates) where the stage buffer differs from what is
    // shown: for each tile of each rectangle (clipped to the stage), the bounding box of its
    // differing pixels.
    QRegion Differences(const CDIB& stage, const std::vector<DirtyRect>& rects) const;
    // The stage buffer's current pixels were painted over `painted` (stage coordinates).
    void NotePainted(const CDIB& stage, const QRegion& painted);
    // The window shows something other than the stage buffer.
    void Forget() { m_known = false; }

  private:
    bool SameLayout(const CDIB& stage) const;
    // Adds the differing box of each tile of r to `parts` (an empty box where nothing differs).
    void AddDifferingParts(const CDIB& stage, const QRect& r, std::vector<QRect>& parts) const;
    // The bounding box of the pixels of r (inside the stage) that differ from what is shown.
    QRect DifferingBox(const CDIB& stage, const QRect& r) const;
    std::uint8_t* ShownRow(int y) {
        return m_pixels.data() + static_cast<std::size_t>(y) * m_width;
    }
    const std::uint8_t* ShownRow(int y) const {
        return m_pixels.data() + static_cast<std::size_t>(y) * m_width;
    }

    bool m_known = false;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;  // m_width x m_height, rows top-down
    std::array<RgbQuad, CDIB::kColorEntries> m_colors{};
};

}  // namespace kinemo::widget
