#pragma once
// The stage palette as plain data: entries of red, green, blue and a flag byte, and the
// nearest-index query that picture remapping uses.

#include <cstdint>
#include <vector>

namespace kinemo {

struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;

    bool operator==(const PaletteEntry&) const = default;
};

// Flag of an entry that must get its own system palette slot (never merged with an equal colour).
inline constexpr std::uint8_t kPaletteNoCollapse = 0x04;

class Palette {
  public:
    Palette() = default;
    explicit Palette(std::vector<PaletteEntry> entries) : m_entries(std::move(entries)) {}

    bool Empty() const { return m_entries.empty(); }
    int Size() const { return static_cast<int>(m_entries.size()); }
    const PaletteEntry& operator[](int index) const { return m_entries[index]; }
    const std::vector<PaletteEntry>& Entries() const { return m_entries; }
    void Assign(std::vector<PaletteEntry> entries) { m_entries = std::move(entries); }
    void Clear() { m_entries.clear(); }

    // Index of the entry closest to the colour (squared distance in RGB; the lowest index wins a
    // tie); -1 for an empty palette.
    int NearestIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;

  private:
    std::vector<PaletteEntry> m_entries;
};

}  // namespace kinemo
