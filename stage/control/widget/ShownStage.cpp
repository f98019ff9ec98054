#include "widget/ShownStage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "kinemo_core/RowCompare.h"
#include "widget/RegionUnion.h"

namespace kinemo::widget {

namespace {

QRect StageRect(const CDIB& stage) { return {0, 0, stage.GetWidth(), stage.GetHeight()}; }

// Changes far apart (two sprites, a pasted picture) are boxed tile by tile, not as one box.
constexpr int kTileWidth = 128;
constexpr int kTileHeight = 64;

// The stage buffer's rows from `top` down, from column `left`: the rows are stored bottom-up, so
// each row below lies one row's length before the one above. Stepping keeps the per-row work of
// a comparison to the comparison itself.
struct StageRows {
    StageRows(const CDIB& stage, int left, int top)
        : row(stage.PixelAddress(left, top)), step(-static_cast<std::ptrdiff_t>(stage.RowBytes())) {}
    const std::uint8_t* row;
    std::ptrdiff_t step;
};

// The rectangles less those lying inside another one (the first of equal ones stays). A tick
// lists every sprite's old and new place, which are the same for a sprite that stayed put.
std::vector<QRect> WithoutCoveredRects(const std::vector<QRect>& rects) {
    std::vector<QRect> kept;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        bool covered = false;
        for (std::size_t j = 0; j < rects.size() && !covered; ++j)
            covered = j != i && rects[j].contains(rects[i]) && (rects[j] != rects[i] || j < i);
        if (!covered) kept.push_back(rects[i]);
    }
    return kept;
}

}  // namespace

QRegion CShownStage::Differences(const CDIB& stage, const std::vector<DirtyRect>& rects) const {
    std::vector<QRect> clipped;
    for (const DirtyRect& d : rects) {
        if (d.Empty()) continue;
        const QRect r = QRect(d.x, d.y, d.width, d.height) & StageRect(stage);
        if (!r.isEmpty()) clipped.push_back(r);
    }
    if (!m_known || !SameLayout(stage)) return UniteAll(clipped);
    std::vector<QRect> changed;
    for (const QRect& r : WithoutCoveredRects(clipped)) AddDifferingParts(stage, r, changed);
    return UniteAll(changed);
}

void CShownStage::AddDifferingParts(const CDIB& stage, const QRect& r,
                                    std::vector<QRect>& parts) const {
    for (int top = r.top(); top <= r.bottom(); top += kTileHeight)
        for (int left = r.left(); left <= r.right(); left += kTileWidth)
            parts.push_back(DifferingBox(stage, QRect(left, top, kTileWidth, kTileHeight) & r));
}

QRect CShownStage::DifferingBox(const CDIB& stage, const QRect& r) const {
    const int width = r.width();
    // The box's columns so far, counted from r's left edge; a row only needs scanning for a
    // difference outside them.
    int first = width;
    int last = -1;
    int top = -1;
    int bottom = -1;
    StageRows rows(stage, r.left(), r.top());
    for (int y = r.top(); y <= r.bottom(); ++y, rows.row += rows.step) {
        const std::uint8_t* now = rows.row;
        const std::uint8_t* shown = ShownRow(y) + r.left();
        if (std::memcmp(now, shown, static_cast<std::size_t>(width)) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        first = FirstDifference(now, shown, first);
        last = LastDifference(now, shown, last + 1, width);
    }
    return top < 0 ? QRect()
                   : QRect(QPoint(r.left() + first, top), QPoint(r.left() + last, bottom));
}

void CShownStage::NotePainted(const CDIB& stage, const QRegion& painted) {
    const QRect stageRect = StageRect(stage);
    const QRegion area = painted & stageRect;
    if (!m_known || !SameLayout(stage)) {
        // Only a paint of the whole stage says, by itself, everything the window shows.
        if (!(QRegion(stageRect) - area).isEmpty()) {
            m_known = false;
            return;
        }
        m_width = stageRect.width();
        m_height = stageRect.height();
        m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
        std::copy_n(stage.ColorTable(), CDIB::kColorEntries, m_colors.begin());
        m_known = true;
    }
    for (const QRect& r : area) {
        StageRows rows(stage, r.left(), r.top());
        for (int y = r.top(); y <= r.bottom(); ++y, rows.row += rows.step)
            std::memcpy(ShownRow(y) + r.left(), rows.row, static_cast<std::size_t>(r.width()));
    }
}

bool CShownStage::SameLayout(const CDIB& stage) const {
    return stage.GetWidth() == m_width && stage.GetHeight() == m_height &&
           std::memcmp(stage.ColorTable(), m_colors.data(), sizeof(m_colors)) == 0;
}

}  // namespace kinemo::widget
