#pragma once
// CSprite: a picture cut into equal frames, with its place on the stage. Frames are read left to
// right, then top to bottom; strips right of the last whole column and below the last whole row
// are never shown. A clone shares its source's picture and never frees it.

#include "kinemo_core/Dib.h"
#include "kinemo_core/Geometry.h"
#include "kinemo_core/StretchScratch.h"

namespace kinemo {

class CSprite : public CDIB {
  public:
    CSprite() = default;
    ~CSprite() override;

    // Sets the frame size and derives the frame count and the transparent index (the top-left
    // pixel). A frame size of 0 or less leaves a sprite of no frames, which is never drawn.
    void SetFrameSize(int frameWidth, int frameHeight);
    // Takes the transparent index again from the top-left pixel (after a remap).
    void TakeTransparentFromTopLeft();
    // Makes this sprite a clone of source: shared picture, copied frame grid and transparency.
    void BecomeCloneOf(CSprite& source, int x, int y);

    bool HasValidFrame() const { return m_frame >= 0 && m_frame < m_frameCount; }
    // Top-left corner of frame n in the picture (y from the top).
    int FrameLeft(int frame) const;
    int FrameTop(int frame) const;

    // Draws the current frame into target at (m_x, m_y): unscaled at 100 %, otherwise
    // stretched to m_scale percent; transparent pixels skipped. Returns the rectangle it
    // covered (before clipping), empty when nothing was drawn. Stretching works in `scratch`.
    DirtyRect DrawInto(CDIB& target, StretchScratch& scratch) const;

    // The rectangle erased and queued for a sprite last drawn at (m_drawnX, m_drawnY): the frame
    // size, widened to the size it was last drawn at when that was larger (scales above 100 %).
    DirtyRect ErasureRect() const;
    // The rectangle queued after drawing at (m_x, m_y): the frame size, widened likewise.
    DirtyRect PlacedRect() const;
    // Records the current position and drawing size as the last drawn ones.
    void MarkDrawn();

    // Opaque test of the picture pixel under stage point (x, y), for HitTest (float scale).
    bool HitsPoint(int x, int y) const;
    // Whether the pixel of the current frame at offset (dx, dy) is drawn (not transparent).
    bool OpaqueAt(int dx, int dy) const;

    int m_x = 0;
    int m_y = 0;
    int m_drawnX = 0;
    int m_drawnY = 0;
    int m_drawnWidth = 0;
    int m_drawnHeight = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_frame = -1;
    int m_scale = 100;
    CSprite* m_cloneOf = nullptr;
    int m_frameCount = 0;
    int m_transparent = 0;

  private:
    int ScaledWidth() const { return m_frameWidth * m_scale / 100; }
    int ScaledHeight() const { return m_frameHeight * m_scale / 100; }
};

}  // namespace kinemo
