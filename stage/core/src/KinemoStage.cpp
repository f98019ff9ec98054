/*
 * Composes numbered sprites over a background picture in an 8-bit stage buffer and tracks which
 * areas need repainting. Moving or scaling a sprite merely changes its fields; UpdateStage, which
 * needs a loaded background, then restores the background and draws the sprites in list order. For
 * a scrolling stage, m_view records what the buffer shows, so that an unchanged view has just its
 * damaged areas copied again. Changes gather in m_pending until TakePaintPlan hands them to the
 * painter. On 8-bit displays, loading a background also builds the palette to which the pictures
 * are mapped.
 */
#include "kinemo_core/KinemoStage.h"

#include <algorithm>
#include <utility>

namespace kinemo {

namespace {

// Stands in when no control hosts the stage: every request goes nowhere.
class DetachedHost final : public StageHost {
  public:
    void SetControlSize(int, int) override {}
    void InvalidateControl() override {}
    void SetModifiedFlag() override {}
    bool TimerRunning() const override { return false; }
    void StartTimer(int) override {}
    void StopTimer() override {}
    void ShowMessage(const std::string&) override {}
};

DetachedHost g_detachedHost;
TrueColorDisplay g_trueColorDisplay;

// Disjoint rectangles give a zero or negative size, so callers test Empty() before using the
// result. Spans 0..10 and 6..16 give left 6 and width 4.
DirtyRect Intersect(const DirtyRect& a, const DirtyRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return DirtyRect{left, top, right - left, bottom - top};
}

}  // namespace

CKinemoStage::CKinemoStage(StageHost* host, StageDisplay* display) {
    SetHost(host);
    SetDisplay(display);
}

CKinemoStage::~CKinemoStage() = default;

// A null host is replaced by the shared detached one, so the other methods use m_host without a
// check. The stage does not own the host, which must outlive its use here.
void CKinemoStage::SetHost(StageHost* host) { m_host = host != nullptr ? host : &g_detachedHost; }

void CKinemoStage::SetDisplay(StageDisplay* display) {
    m_display = display != nullptr ? display : &g_trueColorDisplay;
}

// Only stores the choice; the control is resized by the next background load.
void CKinemoStage::SetAutoSize(bool value) {
    m_autoSize = value;
    m_host->SetModifiedFlag();
}

void CKinemoStage::SetWidth(short value) {
    m_width = value;
    m_host->SetControlSize(m_width, m_height);
    m_host->SetModifiedFlag();
}

void CKinemoStage::SetHeight(short value) {
    m_height = value;
    m_host->SetControlSize(m_width, m_height);
    m_host->SetModifiedFlag();
}

void CKinemoStage::SetFps(short value) {
    m_fps = value;
    if (m_fps < 0) {
        return;
    }
    m_fps = std::min(m_fps, kMaxFps);
    if (m_host->TimerRunning()) {
        m_host->StopTimer();
    }
    // Zero leaves the timer stopped, and has to return before the division below.
    if (m_fps == 0) {
        return;
    }
    // The interval is in whole milliseconds, rounded down: an m_fps of 30 gives 1000 / 30 = 33.
    m_host->StartTimer(1000 / m_fps);
    m_host->SetModifiedFlag();
}

void CKinemoStage::StartTimerIfNone() {
    if (!m_host->TimerRunning() && m_fps > 0) {
        m_host->StartTimer(1000 / m_fps);
    }
}

void CKinemoStage::Invalidate() { m_host->InvalidateControl(); }

// Answers from the depth read at the latest background load, not from the display's present state.
bool CKinemoStage::DisplayHas8Bits() const { return m_screenBits == 8; }

// Sprite numbers start at 1, so number 2 is position 1. Zero and negative numbers also select the
// first sprite; a number past the end, or an empty list, gives null.
CSprite* CKinemoStage::Find(short index) const {
    const std::size_t position = index <= 1 ? 0 : static_cast<std::size_t>(index) - 1;
    return position < m_sprites.size() ? m_sprites[position].get() : nullptr;
}

const CSprite* CKinemoStage::FindSprite(short index) const { return Find(index); }

short CKinemoStage::GetSpriteTotal() const { return static_cast<short>(m_sprites.size()); }

// ---- sprites ------------------------------------------------------------------------------

short CKinemoStage::CreateSprite(const std::string& picName, short width, short height) {
    if (!m_backgroundLoaded) {
        m_host->ShowMessage(kNoBackgroundMessage);
    }
    // The entry is added before the picture is read, so a failed load returns 0 yet still takes up
    // a number, and the next sprite is numbered after it.
    m_sprites.push_back(std::make_unique<CSprite>());
    CSprite& sprite = *m_sprites.back();
    // A frame of no size has no frame grid: the entry keeps its place like an unreadable
    // picture and is never drawn.
    if (width <= 0 || height <= 0 || !sprite.LoadFile(picName)) {
        return 0;
    }
    sprite.SetFrameSize(width, height);
    if (DisplayHas8Bits()) {
        sprite.MapColorsToPalette(&m_palette);
        sprite.TakeTransparentFromTopLeft();
    }
    return GetSpriteTotal();
}

short CKinemoStage::CloneSprite(short src, short x, short y) {
    CSprite* source = Find(src);
    if (source == nullptr) {
        return 0;
    }
    // The list holds pointers, so growing it moves no sprite and `source` stays valid across the
    // push.
    m_sprites.push_back(std::make_unique<CSprite>());
    m_sprites.back()->BecomeCloneOf(*source, x, y);
    return GetSpriteTotal();
}

bool CKinemoStage::DeleteSprite(short index) {
    CSprite* sprite = Find(index);
    if (sprite == nullptr) {
        return false;
    }
    // Clones point at their source through m_cloneOf. Removing the source first would leave those
    // pointers dangling, so its clones must be deleted before it.
    const bool hasClones = std::any_of(m_sprites.begin(), m_sprites.end(),
                                       [&](const auto& s) { return s->m_cloneOf == sprite; });
    if (hasClones) {
        return false;
    }
    auto entry = std::find_if(m_sprites.begin(), m_sprites.end(),
                              [&](const auto& s) { return s.get() == sprite; });
    // Ownership is taken out before the erase because the sprite's erasure rectangle is still
    // needed below. Later sprites move down one number.
    std::unique_ptr<CSprite> unlinked = std::move(*entry);
    m_sprites.erase(entry);
    if (m_stage && m_background) {
        const DirtyRect r = unlinked->ErasureRect();
        RestoreFromBackground(r);
        m_pending.Changed(r);
    }
    return true;
}

bool CKinemoStage::MoveSprite(short index, short x, short y, short frame) {
    CSprite* sprite = Find(index);
    if (sprite == nullptr) {
        return false;
    }
    // Only the placement changes here; the stage buffer keeps the old picture until UpdateStage.
    sprite->m_x = x;
    sprite->m_y = y;
    sprite->m_frame = frame;
    return true;
}

bool CKinemoStage::ScaleSprite(short index, short percent) {
    CSprite* sprite = Find(index);
    if (sprite == nullptr || percent < 0) {
        return false;
    }
    sprite->m_scale = percent;
    return true;
}

bool CKinemoStage::ZOrderSprite(short index, short zorder) {
    const auto count = static_cast<int>(m_sprites.size());
    if (count == 0 || index <= 0 || zorder <= 0) {
        return false;
    }
    if (index == zorder) {
        return true;
    }
    if (count < 2 || index > count || zorder > count) {
        return false;
    }
    // Taking the sprite out first makes zorder its final number: moving 1 to 3 in A, B, C leaves
    // B, C, then inserts at position 2 for B, C, A.
    std::unique_ptr<CSprite> moved = std::move(m_sprites[index - 1]);
    m_sprites.erase(m_sprites.begin() + (index - 1));
    m_sprites.insert(m_sprites.begin() + (zorder - 1), std::move(moved));
    return true;
}

// Where sprites overlap, the lowest number wins; 0 means that none was hit.
short CKinemoStage::HitTest(short x, short y) const {
    for (std::size_t i = 0; i < m_sprites.size(); ++i) {
        if (m_sprites[i]->HitsPoint(x, y)) {
            return static_cast<short>(i + 1);
        }
    }
    return 0;
}

bool CKinemoStage::CollisionCheck(short index1, short index2, bool accurate) const {
    const CSprite* a = Find(index1);
    const CSprite* b = Find(index2);
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const bool scaled = a->m_scale != 100 || b->m_scale != 100;
    // Boxes use the scaled frame size, rounded down: a 25-pixel frame at 50 percent is 12 wide.
    const auto bounds = [](const CSprite& s) {
        return DirtyRect{s.m_x, s.m_y, s.m_frameWidth * s.m_scale / 100,
                         s.m_frameHeight * s.m_scale / 100};
    };
    const DirtyRect overlap = Intersect(bounds(*a), bounds(*b));
    if (overlap.Empty()) {
        return false;
    }
    // The pixel test below passes unscaled offsets to OpaqueAt, so for a scaled sprite the overlap
    // of the boxes decides, even when accuracy is asked for.
    if (scaled || !accurate) {
        return true;
    }
    for (int py = overlap.y + overlap.height - 1; py >= overlap.y; --py) {
        for (int px = overlap.x; px < overlap.x + overlap.width; ++px) {
            if (a->OpaqueAt(px - a->m_x, py - a->m_y) && b->OpaqueAt(px - b->m_x, py - b->m_y)) {
                return true;
            }
        }
    }
    return false;
}

bool CKinemoStage::PasteSprite(short index, short, short, short frame) {
    if (!m_backgroundLoaded) {
        return false;
    }
    CSprite* sprite = Find(index);
    if (sprite == nullptr || frame > sprite->m_frameCount) {
        return false;
    }
    if (sprite->HasPixels()) {
        sprite->DrawInto(*m_background, m_stretchScratch);
        // The background's own pixels have changed, so a scrolling stage can no longer rely on
        // what it already shows; this forces RebuildView to copy the whole view next time.
        InvalidateView();
        const DirtyRect r = sprite->ErasureRect();
        m_pending.Changed(r);
        RestoreFromBackground(r);
    }
    return true;
}

// Sources and clones go together, so no clone check is needed.
void CKinemoStage::DeleteAllSprites() { m_sprites.clear(); }

// ---- backgrounds and composition ------------------------------------------------------------

bool CKinemoStage::LoadBackground(const std::string& bgName, bool keepSprites) {
    return LoadScrollingBackground(bgName, keepSprites, 0, 0);
}

bool CKinemoStage::LoadScrollingBackground(const std::string& bgName, bool keepSprites, short width,
                                           short height) {
    m_screenBits = m_display->BitsPerPixel();
    // The picture loads on its own: a GIF that fails half way has already replaced its pixels,
    // and a picture without area would give a stage buffer that shows nothing for good.
    auto loaded = std::make_unique<CDIB>();
    if (!loaded->LoadFile(bgName) || loaded->GetWidth() <= 0 || loaded->GetHeight() <= 0) {
        return false;
    }
    // The old background is replaced only once the new one has proved usable; a failed read leaves
    // the previous picture in place.
    m_background = std::move(loaded);
    InvalidateView();
    // A zero dimension takes the picture's own size, and either nonzero one turns scrolling on.
    // With 320 and 0, the width is 320 and the height is the picture's.
    m_width = width != 0 ? width : static_cast<short>(m_background->GetWidth());
    m_height = height != 0 ? height : static_cast<short>(m_background->GetHeight());
    m_scrollX = 0;
    m_scrollY = 0;
    m_scrolling = width != 0 || height != 0;
    if (m_autoSize || width != 0) {
        m_host->SetControlSize(m_width, m_height);
    }
    // The order matters: the palette is built from the picture's original colours, matched to the
    // system palette and realized, and only then is the picture mapped to it.
    if (DisplayHas8Bits()) {
        if (!CreatePaletteFromDib(*m_background) || !MakeIdentityPalette()) {
            return false;
        }
        m_display->Realize(m_palette);
        m_background->MapColorsToPalette(&m_palette);
    }
    if (!m_stage) {
        auto stage = std::make_unique<CDIB>();
        if (!stage->Create(m_width, m_height, 8)) {
            return false;
        }
        m_stage = std::move(stage);
    }
    const int colors = std::min(m_background->NumColors(), CDIB::kColorEntries);
    std::copy_n(m_background->ColorTable(), colors, m_stage->ColorTable());
    m_background->CopyTo(*m_stage, 0, 0, m_width, m_height, 0, 0, -1);
    m_pending.NewView();
    // Kept sprites are still mapped to the previous palette, so on an 8-bit display they must be
    // mapped again.
    if (!keepSprites) {
        DeleteAllSprites();
    } else if (DisplayHas8Bits()) {
        for (auto& sprite : m_sprites) {
            sprite->MapColorsToPalette(&m_palette);
        }
    }
    m_backgroundLoaded = true;
    StartTimerIfNone();
    return true;
}

// Each axis is judged by itself, and true does not mean that the offset moved. Pixels follow at
// the next UpdateStage, when RebuildView sees the new offset.
bool CKinemoStage::MoveBackground(short x, short y) {
    if (!m_scrolling) {
        return false;
    }
    if (x > 0 && x + m_width < m_background->GetWidth()) {
        m_scrollX = x;
    }
    if (y > 0 && y + m_height < m_background->GetHeight()) {
        m_scrollY = y;
    }
    return true;
}

// Copies from the same coordinates, without the scroll offset. On a scrolling stage the recorded
// damage makes the next RebuildView copy the area again at the right offset.
void CKinemoStage::RestoreFromBackground(const DirtyRect& r) {
    m_background->CopyTo(*m_stage, r.x, r.y, r.width, r.height, r.x, r.y, -1);
    NoteViewDamage(r);
}

void CKinemoStage::InvalidateView() {
    m_view.valid = false;
    m_view.damage.clear();
}

void CKinemoStage::NoteViewDamage(const DirtyRect& r) {
    if (m_scrolling && m_view.valid && !r.Empty()) {
        m_view.damage.push_back(r);
    }
}

void CKinemoStage::RebuildView() {
    const bool sameView = m_view.valid && m_view.x == m_scrollX && m_view.y == m_scrollY &&
                          m_view.width == m_width && m_view.height == m_height;
    if (!sameView) {
        m_background->CopyTo(*m_stage, 0, 0, m_width, m_height, m_scrollX, m_scrollY, -1);
        m_view.valid = true;
        m_view.x = m_scrollX;
        m_view.y = m_scrollY;
        m_view.width = m_width;
        m_view.height = m_height;
        m_pending.NewView();
    } else {
        // Everything outside the damaged areas already shows this view: restoring those areas
        // gives the very pixels a whole copy would, and only they need painting.
        const DirtyRect view{0, 0, m_width, m_height};
        for (const DirtyRect& damaged : m_view.damage) {
            const DirtyRect r = Intersect(damaged, view);
            if (!r.Empty()) {
                // Damage is in stage coordinates, so the source adds the scroll offset: at scroll
                // (100, 20), damage at (10, 5) is read from (110, 25).
                m_background->CopyTo(*m_stage, r.x, r.y, r.width, r.height, m_scrollX + r.x,
                                     m_scrollY + r.y, -1);
                m_pending.Changed(r);
            }
        }
    }
    m_view.damage.clear();
}

bool CKinemoStage::UpdateStage() {
    if (!m_backgroundLoaded) {
        return false;
    }
    if (m_scrolling) {
        RebuildView();
    } else {
        // All old areas are restored before any sprite is drawn; restoring and drawing in a single
        // loop would let one sprite's erasure wipe out a neighbour just drawn.
        for (const auto& sprite : m_sprites) {
            if (sprite->HasPixels()) {
                const DirtyRect r = sprite->ErasureRect();
                RestoreFromBackground(r);
                m_pending.Changed(r);
            }
        }
    }
    for (const auto& sprite : m_sprites) {
        if (!sprite->HasPixels()) {
            continue;
        }
        // The area drawn over becomes damage for the next RebuildView, which has to clear the
        // sprite from an otherwise unchanged view.
        NoteViewDamage(sprite->DrawInto(*m_stage, m_stretchScratch));
        m_pending.Changed(sprite->PlacedRect());
        sprite->MarkDrawn();
    }
    Invalidate();
    return true;
}

// Composes nothing: it asks for the present buffer to be painted in full.
bool CKinemoStage::DrawFullStage() {
    m_pending.WholeStage();
    Invalidate();
    return true;
}

// The window's invalid area joins the pending changes first, so that a single plan covers both.
// Taking the plan also empties the pending list.
PaintPlan CKinemoStage::TakePaintPlan(const DirtyRect& invalid) {
    if (!invalid.Empty()) {
        m_pending.Changed(invalid);
    }
    m_display->Realize(m_palette);
    if (!m_backgroundLoaded) {
        return PaintPlan{};  // the placeholder; the changes wait for a loaded stage
    }
    return m_pending.Take(m_scrolling);
}

// The background and sprites stay in memory, but updates and painting are refused until another
// load succeeds, which also restarts the timer if m_fps is positive.
void CKinemoStage::OnWindowDestroyed() {
    m_backgroundLoaded = false;
    if (m_host->TimerRunning()) {
        m_host->StopTimer();
    }
}

// ---- palette set-up on 8-bit displays -------------------------------------------------------

bool CKinemoStage::CreatePaletteFromDib(const CDIB& picture) {
    const int count = std::min(picture.NumColors(), CDIB::kColorEntries);
    // A picture without a colour table cannot supply a palette, and the load on an 8-bit display
    // then fails.
    if (count == 0) {
        return false;
    }
    std::vector<PaletteEntry> entries(count);
    const RgbQuad* colors = picture.ColorTable();
    for (int i = 0; i < count; ++i) {
        entries[i] = PaletteEntry{colors[i].red, colors[i].green, colors[i].blue, 0};
    }
    m_palette.Assign(std::move(entries));
    return true;
}

bool CKinemoStage::MakeIdentityPalette() {
    const int reserved = m_display->StaticColorCount();
    const int size = m_display->SystemPaletteSize();
    if (reserved < 0) {
        return false;
    }
    // Reading back the realized system palette makes each logical entry equal the system entry at
    // the same index.
    std::vector<PaletteEntry> entries = m_display->RealizeAndReadSystemPalette(m_palette, size);
    const int half = reserved / 2;
    const auto count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        // With 256 entries and 20 reserved, half is 10: entries 0..9 and 246..255 are static.
        // Those between are flagged not to collapse; otherwise one equal to a static colour would
        // give up its slot and shift the later ones.
        const bool isStatic = i < half || i >= count - half;
        entries[i].flags = isStatic ? 0 : kPaletteNoCollapse;
    }
    m_palette.Assign(std::move(entries));
    return true;
}

}  // namespace kinemo
