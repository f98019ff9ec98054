#include "widget/ShownStage.h"

#include <algorithm>
#include <cstring>

#include "widget/RegionUnion.h"

namespace kinemo::widget {

namespace {

QRect StageRect(const CDIB& stage) { return {0, 0, stage.GetWidth(), stage.GetHeight()}; }

// Changes far apart (two sprites, a pasted picture) are boxed tile by tile, not as one box.
constexpr int kTileWidth = 128;
constexpr int kTileHeight = 64;

}  // namespace

QRegion CShownStage::Differences(const CDIB& stage, const std::vector<DirtyRect>& rects) const {
    const bool known = m_known && SameLayout(stage);
    std::vector<QRect> changed;
    for (const DirtyRect& d : rects) {
        if (d.Empty()) continue;
        const QRect r = QRect(d.x, d.y, d.width, d.height) & StageRect(stage);
        if (r.isEmpty()) continue;
        if (known)
            AddDifferingParts(stage, r, changed);
        else
            changed.push_back(r);
    }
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
    int left = r.right() + 1;
    int right = r.left() - 1;
    int top = -1;
    int bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const std::uint8_t* now = stage.PixelAddress(r.left(), y);
        const std::uint8_t* shown = ShownRow(y) + r.left();
        if (std::memcmp(now, shown, static_cast<std::size_t>(width)) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int first = 0;
        while (now[first] == shown[first]) ++first;
        int last = width - 1;
        while (now[last] == shown[last]) --last;
        left = std::min(left, r.left() + first);
        right = std::max(right, r.left() + last);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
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
    for (const QRect& r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(ShownRow(y) + r.left(), stage.PixelAddress(r.left(), y),
                        static_cast<std::size_t>(r.width()));
}

bool CShownStage::SameLayout(const CDIB& stage) const {
    return stage.GetWidth() == m_width && stage.GetHeight() == m_height &&
           std::memcmp(stage.ColorTable(), m_colors.data(), sizeof(m_colors)) == 0;
}

}  // namespace kinemo::widget
