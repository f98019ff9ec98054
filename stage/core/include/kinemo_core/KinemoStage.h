#pragma once
// CKinemoStage: the stage behind the kinemo control, without any window: the four property
// values, the background picture, the off-screen 8-bit stage buffer, the sprite table, the scroll
// state, what the window must repaint (PendingPaint.h) and the palette. The control forwards each
// dispatch method to the method of the same name here and gives back its result unchanged.
//
// How a paint uses it (the control's paint handler, once per paint event):
//   1. plan = stage.TakePaintPlan(invalidRect)   -- queues the invalid rectangle, realizes the
//      palette on an 8-bit display, and empties the changed-rectangle list (unless no background
//      is loaded yet).
//   2. plan.kind == Placeholder: fill white, draw the title picture centred.
//      plan.kind == WholeStage: draw the whole StageBuffer() at (0, 0) (after DrawFullStage and,
//      in scrolling mode, after the stage buffer got another view: a load, a moved view).
//      plan.kind == Rectangles: draw each plan.rects[i] of StageBuffer() at the same place, in
//      order (they may overlap and may reach past the buffer; clip them).
//   Colours: StageBuffer()->ColorTable() holds 256 RgbQuad entries; BuildArgbLookup() in
//   ColorLookup.h makes a 256-entry 0xFFRRGGBB table from it and ExpandToArgb() converts a
//   rectangle of pixels into a 32-bit image. Rebuild the lookup after every background load
//   (the table is copied from the background then); per tick it does not change.
//   StageBuffer() rows are stored bottom-up: PixelAddress(0, y) gives the row of stage line y.
//
// Indices are 1-based shorts; an index of 1 or less means the first sprite. Every method
// returns its result; none throws.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kinemo_core/Dib.h"
#include "kinemo_core/Geometry.h"
#include "kinemo_core/Palette.h"
#include "kinemo_core/PendingPaint.h"
#include "kinemo_core/Sprite.h"
#include "kinemo_core/StageHost.h"
#include "kinemo_core/StretchScratch.h"

namespace kinemo {

class CKinemoStage {
  public:
    static constexpr short kMaxFps = 50;
    static constexpr const char* kNoBackgroundMessage = "You must load a background first";

    // Without a host, requests go nowhere; without a display, the display is true-colour.
    explicit CKinemoStage(StageHost* host = nullptr, StageDisplay* display = nullptr);
    ~CKinemoStage();
    CKinemoStage(const CKinemoStage&) = delete;
    CKinemoStage& operator=(const CKinemoStage&) = delete;

    void SetHost(StageHost* host);
    void SetDisplay(StageDisplay* display);

    // Properties (DISPIDs 1 to 4).
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    short Width() const { return m_width; }
    void SetWidth(short value);
    short Height() const { return m_height; }
    void SetHeight(short value);
    short Fps() const { return m_fps; }
    void SetFps(short value);

    // Methods of the dispatch table.
    bool UpdateStage();
    short CreateSprite(const std::string& picName, short width, short height);
    short HitTest(short x, short y) const;
    bool MoveSprite(short index, short x, short y, short frame);
    bool DeleteSprite(short index);
    short CloneSprite(short src, short x, short y);
    bool CollisionCheck(short index1, short index2, bool accurate) const;
    bool PasteSprite(short index, short x, short y, short frame);
    short GetSpriteTotal() const;
    bool DrawFullStage();
    bool MoveBackground(short x, short y);
    bool ScaleSprite(short index, short percent);
    bool LoadBackground(const std::string& bgName, bool keepSprites);
    bool LoadScrollingBackground(const std::string& bgName, bool keepSprites, short width,
                                 short height);
    bool ZOrderSprite(short index, short zorder);

    // The paint handler's part (see the top of this file). An empty invalid rectangle is not
    // queued.
    PaintPlan TakePaintPlan(const DirtyRect& invalid);
    // Whether the next paint of a loaded stage draws the whole stage (WholeStage above).
    bool WholeStagePending() const { return m_pending.WholeStagePending(m_scrolling); }
    // The window already shows the stage buffer as it is now: empties the list and forgets a new
    // view, as a paint would.
    void ForgetChangedRects() { m_pending.Forget(); }
    // The control window is being destroyed: the background counts as not loaded and the timer
    // stops.
    void OnWindowDestroyed();

    // State, for painting and for tests.
    bool BackgroundLoaded() const { return m_backgroundLoaded; }
    bool Scrolling() const { return m_scrolling; }
    int ScrollX() const { return m_scrollX; }
    int ScrollY() const { return m_scrollY; }
    bool FullRedraw() const { return m_pending.WholeStageAsked(); }
    int ScreenBits() const { return m_screenBits; }
    const CDIB* StageBuffer() const { return m_stage.get(); }
    const CDIB* Background() const { return m_background.get(); }
    const Palette& StagePalette() const { return m_palette; }
    const std::vector<DirtyRect>& DirtyRects() const { return m_pending.Rects(); }
    // The sprite an index designates (lookup rule above), nullptr for none.
    const CSprite* FindSprite(short index) const;

  private:
    CSprite* Find(short index) const;
    bool DisplayHas8Bits() const;
    bool CreatePaletteFromDib(const CDIB& picture);
    bool MakeIdentityPalette();
    void RestoreFromBackground(const DirtyRect& r);
    void RebuildView();
    void DeleteAllSprites();
    void StartTimerIfNone();
    void Invalidate();

    StageHost* m_host = nullptr;
    StageDisplay* m_display = nullptr;

    bool m_autoSize = true;
    short m_width = 400;
    short m_height = 300;
    short m_fps = kMaxFps;
    std::vector<std::unique_ptr<CSprite>> m_sprites;
    bool m_backgroundLoaded = false;
    std::unique_ptr<CDIB> m_stage;
    std::unique_ptr<CDIB> m_background;
    Palette m_palette;
    PendingPaint m_pending;  // what the window must repaint
    int m_screenBits = 0;    // 0 until the first background load
    int m_scrollX = 0;
    int m_scrollY = 0;
    bool m_scrolling = false;

    // Scrolling mode rebuilds the view at each update, from this record of what the stage buffer
    // shows. Invariant: while `valid` holds, the stage buffer equals the background's rectangle
    // (x, y, width, height) everywhere outside the rectangles in `damage`, so RebuildView needs
    // to restore only those. InvalidateView() is the one place that drops it (the background's
    // pixels changed); RebuildView() establishes it again.
    struct ScrollingView {
        bool valid = false;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<DirtyRect> damage;
    };
    void InvalidateView();
    // Records a stage-buffer rectangle that no longer shows the view.
    void NoteViewDamage(const DirtyRect& r);
    ScrollingView m_view;

    // The working buffers of the scaled sprites' stretch copies.
    StretchScratch m_stretchScratch;
};

}  // namespace kinemo
