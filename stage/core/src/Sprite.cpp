/*
 * Treats a picture as a sheet of equal frames and draws, places and hit-tests one of them.
 * SetFrameSize derives the frame count and the transparent index, which drawing and hit tests then
 * use. MarkDrawn records where and how large the sprite was drawn, so that ErasureRect can still
 * cover that place after a move.
 */
#include "kinemo_core/Sprite.h"

#include <algorithm>
#include <cstdint>

namespace kinemo {

CSprite::~CSprite() { ForgetShared(); }

void CSprite::SetFrameSize(int frameWidth, int frameHeight) {
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    m_frameCount = 0;
    if (frameWidth > 0 && frameHeight > 0) {
        // Whole cells only: a 100 x 50 sheet with 30 x 20 frames holds 3 * 2 = 6. The product is
        // formed in 64 bits and capped, since tiny frames on a large sheet could exceed an int.
        const std::int64_t count =
            static_cast<std::int64_t>(GetWidth() / frameWidth) * (GetHeight() / frameHeight);
        m_frameCount = static_cast<int>(std::min<std::int64_t>(count, INT32_MAX));
    }
    TakeTransparentFromTopLeft();
}

void CSprite::TakeTransparentFromTopLeft() {
    const std::uint8_t* topLeft = PixelAddress(0, 0);
    m_transparent = topLeft != nullptr ? *topLeft : 0;
}

void CSprite::BecomeCloneOf(CSprite& source, int x, int y) {
    ShareFrom(source);
    m_frameWidth = source.m_frameWidth;
    m_frameHeight = source.m_frameHeight;
    m_frameCount = source.m_frameCount;
    m_transparent = source.m_transparent;
    m_cloneOf = &source;
    m_frame = 0;
    m_scale = 100;
    m_x = m_drawnX = x;
    m_y = m_drawnY = y;
}

// Needs at least one whole column, or the modulo divides by zero; the callers here test
// HasValidFrame first. With 3 columns, frame 4 lies in column 1 of row 1.
int CSprite::FrameLeft(int frame) const {
    const int columns = GetWidth() / m_frameWidth;
    return m_frameWidth * (frame % columns);
}

int CSprite::FrameTop(int frame) const {
    const int columns = GetWidth() / m_frameWidth;
    return m_frameHeight * (frame / columns);
}

DirtyRect CSprite::DrawInto(CDIB& target, StretchScratch& scratch) const {
    if (!HasValidFrame()) {
        return {};
    }
    const int fx = FrameLeft(m_frame);
    const int fy = FrameTop(m_frame);
    if (m_scale == 100) {
        CopyTo(target, m_x, m_y, m_frameWidth, m_frameHeight, fx, fy, m_transparent);
        return DirtyRect{m_x, m_y, m_frameWidth, m_frameHeight};
    }
    StretchCopyTo(target, m_x, m_y, ScaledWidth(), ScaledHeight(), fx, fy, m_frameWidth,
                  m_frameHeight, m_transparent, scratch);
    return DirtyRect{m_x, m_y, ScaledWidth(), ScaledHeight()};
}

DirtyRect CSprite::ErasureRect() const {
    // Takes the larger of the frame and the drawn size: a 40-wide frame drawn at 50 per cent still
    // gives a 40-wide rectangle.
    return DirtyRect{m_drawnX, m_drawnY, std::max(m_frameWidth, m_drawnWidth),
                     std::max(m_frameHeight, m_drawnHeight)};
}

DirtyRect CSprite::PlacedRect() const {
    return DirtyRect{m_x, m_y, std::max(m_frameWidth, ScaledWidth()),
                     std::max(m_frameHeight, ScaledHeight())};
}

void CSprite::MarkDrawn() {
    m_drawnX = m_x;
    m_drawnY = m_y;
    m_drawnWidth = ScaledWidth();
    m_drawnHeight = ScaledHeight();
}

bool CSprite::HitsPoint(int x, int y) const {
    const auto s = static_cast<float>(m_scale * 0.01);
    const int left = m_x;
    const int top = m_y;
    const auto right =
        static_cast<int>(static_cast<float>(m_x) + static_cast<float>(m_frameWidth) * s);
    const auto bottom =
        static_cast<int>(static_cast<float>(m_y) + static_cast<float>(m_frameHeight) * s);
    // At scale 0 the box is empty, so this returns before the divisions by s below. A 10-wide
    // frame at x = 5 and scale 200 covers 5 to 24, and 24 maps back to column 19 / 2 = 9.
    if (x < left || x >= right || y < top || y >= bottom || !HasValidFrame()) {
        return false;
    }
    const int px = FrameLeft(m_frame) + static_cast<int>(static_cast<float>(x - left) / s);
    const int py = FrameTop(m_frame) + static_cast<int>(static_cast<float>(y - top) / s);
    const std::uint8_t* pixel = PixelAddress(px, py);
    return pixel != nullptr && *pixel != m_transparent;
}

bool CSprite::OpaqueAt(int dx, int dy) const {
    if (!HasValidFrame()) {
        return false;
    }
    // The offsets count unscaled pixels from the frame's corner; beyond the frame they would reach
    // a neighbouring one.
    const std::uint8_t* pixel = PixelAddress(FrameLeft(m_frame) + dx, FrameTop(m_frame) + dy);
    return pixel != nullptr && *pixel != m_transparent;
}

}  // namespace kinemo
