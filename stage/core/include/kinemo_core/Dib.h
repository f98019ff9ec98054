#pragma once
// CDIB: the stage's in-memory picture, laid out as a packed device-independent bitmap: a
// 1064-byte header block (a 40-byte BITMAPINFOHEADER followed by room for 256 RGBQUAD colour
// entries) and a block of pixel rows stored bottom-up, each RowBytes() long.
//
// The header block is always owned. The pixel block is owned (freed with the picture) or
// attached (a resource image, or the pixels a sprite clone shares with its source).
//
// The stage itself works with 8-bit pictures only. Pictures of 1, 4, 16, 24 or 32 bits load and
// save, but CopyTo and StretchCopyTo copy nothing from or into them, and MapColorsToPalette
// refuses pictures deeper than 8 bits (FALSE).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "kinemo_core/ByteReader.h"
#include "kinemo_core/Geometry.h"
#include "kinemo_core/Palette.h"

namespace kinemo {

class StretchScratch;

struct RgbQuad {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;
};
static_assert(sizeof(RgbQuad) == 4);

class CDIB {
  public:
    static constexpr int kHeaderSize = 40;
    static constexpr int kCoreHeaderSize = 12;
    static constexpr int kColorEntries = 256;
    static constexpr int kInfoBlockSize = kHeaderSize + 4 * kColorEntries;  // 1064
    // Pixel blocks above the limit count as an allocation failure (1 GiB unless a host sets
    // less; the fuzz targets do, to keep every run quick).
    static constexpr std::size_t kDefaultPixelBlockLimit = std::size_t{1} << 30;
    static void SetPixelBlockLimit(std::size_t bytes);
    static std::size_t PixelBlockLimit();
    // The filter of the open and save dialogs.
    static constexpr const char* kFileFilter =
        "Image files (*.DIB, *.BMP)|*.DIB;*.BMP|All files (*.*)|*.*||";

    // The default picture: what Create(16, 16, 8) makes.
    CDIB();
    virtual ~CDIB();
    CDIB(const CDIB&) = delete;
    CDIB& operator=(const CDIB&) = delete;

    // A blank picture of colour index 0 with the grey ramp as colour table. The width is rounded
    // up to a multiple of 4 and stored so. On failure no picture is left.
    bool Create(int width, int height, int bitsPerPixel);
    // Copies the header and its colour entries (at most 256) and attaches the pixels, unowned.
    bool AttachPacked(const std::uint8_t* header, std::uint8_t* pixels);

    // Colour entries a header describes: 2, 16 or 256 for 1, 4 or 8 bits per pixel, 0 for
    // deeper pictures; a 40-byte header's colours-used field overrides, capped by that count.
    static int NumColors(const std::uint8_t* header);
    int NumColors() const;

    // Loads a GIF when the lower-cased name contains ".gif", a BMP otherwise. An empty name asks
    // the user through the picture UI's open dialog. Failures leave the picture as it was
    // (except a GIF that fails inside its image data, see GifReader.h).
    virtual bool LoadFile(const std::string& name);
    // Reads a BMP (40-byte or 12-byte core header, uncompressed) from the reader's position.
    virtual bool ReadBmp(ByteReader& file);
    // Reads a GIF from the reader's position; the picture ends up with the file's last image.
    bool ReadGif(ByteReader& file);
    // Writes the picture as a BMP file image.
    virtual bool WriteBmp(std::ostream& file) const;
    // Writes a BMP file (through a temporary file and a rename); an empty name asks the user.
    // Reports "Failed to open file" or "Failed to save file" through the picture UI.
    virtual bool SaveFile(const std::string& name) const;
    // Attaches the "DIB" resource of that number (a complete BMP file image).
    virtual bool LoadResourcePicture(int number);

    // Serialization: a BMP read from or written to a stream.
    bool Load(std::istream& in);
    bool Store(std::ostream& out) const;

    int GetWidth() const;
    int GetHeight() const;
    int BitsPerPixel() const;
    DirtyRect GetRect() const;
    // Bytes per pixel row, rounded up to a multiple of 4 as in a BMP file.
    int RowBytes() const;
    // The byte of pixel (x, y), y counted from the top; nullptr outside the picture.
    std::uint8_t* PixelAddress(int x, int y);
    const std::uint8_t* PixelAddress(int x, int y) const;

    // Remaps pixels to the nearest palette entries and takes the palette as colour table.
    // FALSE without a palette (nullptr or empty) and for pictures deeper than 8 bits.
    virtual bool MapColorsToPalette(const Palette* palette);

    // Copies the rectangle (xs, ys, w, h) of this picture to (xd, yd) in dest, clipped to both
    // pictures. Source bytes equal to the low byte of `transparent` are skipped; -1 copies all.
    void CopyTo(CDIB& dest, int xd, int yd, int w, int h, int xs, int ys, int transparent) const;
    // Nearest-neighbour scaling of (xs, ys, ws, hs) onto (xd, yd, wd, hd), stepping through the
    // source with a 32-bit float ratio added once per row and column; same transparency rule.
    // The working buffers come from `scratch` (StretchScratch.h), or are made for the one call.
    void StretchCopyTo(CDIB& dest, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                       int transparent, StretchScratch& scratch) const;
    void StretchCopyTo(CDIB& dest, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                       int transparent) const;

    // The name given to the last LoadFile (empty when the dialog chose the file).
    const std::string& Name() const { return m_name; }
    bool HasHeader() const { return m_info != nullptr; }
    bool HasPixels() const { return m_bits != nullptr; }
    bool OwnsBits() const { return m_ownsBits; }
    // The header block (40-byte header and 256 colour entries); nullptr when there is none.
    const std::uint8_t* Info() const { return m_info; }
    const RgbQuad* ColorTable() const;
    RgbQuad* ColorTable();
    std::uint8_t* Bits() { return m_bits; }
    const std::uint8_t* Bits() const { return m_bits; }
    // RowBytes() × height: the bytes of the pixel block.
    std::size_t PixelBlockSize() const;

    // Installs a new owned header block and owned pixel block, freeing what was owned before.
    struct FreeDeleter {
        void operator()(std::uint8_t* p) const;
    };
    using OwnedBlock = std::unique_ptr<std::uint8_t[], FreeDeleter>;
    // A zero-filled block of `size` bytes (at least 1); empty when too large or out of memory.
    static OwnedBlock AllocateBlock(std::size_t size);
    void Install(OwnedBlock info, OwnedBlock bits);

  protected:
    // Makes this picture a view of source's header block and pixels (owning neither).
    void ShareFrom(const CDIB& source);
    // Drops a shared view without freeing anything.
    void ForgetShared();

  private:
    void FreeAll();

    std::string m_name;
    OwnedBlock m_ownedInfo;
    std::uint8_t* m_info = nullptr;
    OwnedBlock m_ownedBits;
    std::uint8_t* m_bits = nullptr;
    bool m_ownsBits = false;
};

// Row size of a packed DIB of that width and depth (0 for impossible values).
std::int64_t DibRowBytes(std::int64_t width, int bitsPerPixel);

}  // namespace kinemo
