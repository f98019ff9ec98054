#pragma once
// What the stage asks of the control that hosts it, and what it needs to know of the display.

#include <string>
#include <vector>

#include "kinemo_core/Palette.h"

namespace kinemo {

class StageHost {
  public:
    virtual ~StageHost() = default;

    // Ask the container to resize the control to width × height pixels.
    virtual void SetControlSize(int width, int height) = 0;
    // Request a repaint of the whole control (the paint arrives later).
    virtual void InvalidateControl() = 0;
    // Mark the control's persistent state as changed.
    virtual void SetModifiedFlag() = 0;
    // The control's one periodic timer.
    virtual bool TimerRunning() const = 0;
    virtual void StartTimer(int intervalMs) = 0;
    virtual void StopTimer() = 0;
    // A modal message box with an OK button ("You must load a background first").
    virtual void ShowMessage(const std::string& text) = 0;
};

// The display facts of the palette set-up. A true-colour display answers "not 8 bits" and the
// rest is never asked.
class StageDisplay {
  public:
    virtual ~StageDisplay() = default;

    virtual int BitsPerPixel() const = 0;
    // Number of reserved (static) colours; negative when it cannot be told.
    virtual int StaticColorCount() const = 0;
    // Number of entries of the system palette.
    virtual int SystemPaletteSize() const = 0;
    // Switches to no-static use and back, realizes `logical` as the foreground palette and
    // returns the first `count` entries of the system palette afterwards.
    virtual std::vector<PaletteEntry> RealizeAndReadSystemPalette(const Palette& logical,
                                                                  int count) = 0;
    // Selects and realizes the palette for painting (nothing for an empty palette).
    virtual void Realize(const Palette& palette) = 0;
};

// Today's displays: 32 bits per pixel, no palette.
class TrueColorDisplay final : public StageDisplay {
  public:
    int BitsPerPixel() const override { return 32; }
    int StaticColorCount() const override { return 0; }
    int SystemPaletteSize() const override { return 0; }
    std::vector<PaletteEntry> RealizeAndReadSystemPalette(const Palette&, int) override {
        return {};
    }
    void Realize(const Palette&) override {}
};

// An 8-bit display with a 256-entry system palette whose first and last `staticColors / 2`
// entries are fixed colours; realizing a palette fills the slots between them with its entries
// in order (an entry without the no-collapse flag that equals a fixed colour takes no slot).
// Lets tests and tools run the palette path.
class PaletteDisplay final : public StageDisplay {
  public:
    explicit PaletteDisplay(int staticColors = 20);

    int BitsPerPixel() const override { return 8; }
    int StaticColorCount() const override { return m_staticColors; }
    int SystemPaletteSize() const override { return static_cast<int>(m_system.size()); }
    std::vector<PaletteEntry> RealizeAndReadSystemPalette(const Palette& logical,
                                                          int count) override;
    void Realize(const Palette& palette) override;

    const std::vector<PaletteEntry>& SystemPalette() const { return m_system; }
    int RealizeCount() const { return m_realizeCount; }

  private:
    int m_staticColors;
    std::vector<PaletteEntry> m_system;
    int m_realizeCount = 0;
};

}  // namespace kinemo
