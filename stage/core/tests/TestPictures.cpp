/*
 * Makes 8-bit pictures and small files for tests. SaveBmp has Paint build a picture in memory from
 * a pixel rule, then saves it under a TempFolder, whose destructor deletes everything in it. The
 * remaining functions move raw bytes to and from files and collect a command's output.
 */
#include "TestPictures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "kinemo_core/ByteReader.h"

namespace kinemo::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kinemo-core-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, and creates the folder
    // under that unique name.
    m_path = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

void Paint(CDIB& picture, int width, int height, const PixelRule& pixel) {
    picture.Create(width, height, 8);
    // Create rounds the width up; a BMP written and read back again has the exact width.
    std::ostringstream bmp;
    picture.WriteBmp(bmp);
    std::string bytes = bmp.str();
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
    };
    // BMP rows are padded to a multiple of 4 bytes: a width of 401 takes 404.
    const int rowBytes = (width + 3) / 4 * 4;
    put32(18, static_cast<std::uint32_t>(width));
    // Pixels start at 1078: 14 bytes of file header, 40 of info header and 256 colours of 4 bytes.
    // The width at offset 18 and the file size at offset 2 must agree with the new row length.
    bytes.resize(1078 + static_cast<std::size_t>(rowBytes) * height);
    put32(2, static_cast<std::uint32_t>(bytes.size()));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // BMP stores the bottom row first, so y = 0 goes into the last row.
            bytes[1078 + static_cast<std::size_t>(height - 1 - y) * rowBytes + x] =
                static_cast<char>(pixel(x, y));
        }
    }
    // The span only refers to bytes, which must stay alive and unchanged until ReadBmp is done.
    ByteReader reader(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    picture.ReadBmp(reader);
}

std::string SaveBmp(const TempFolder& folder, const std::string& name, int width, int height,
                    const PixelRule& pixel) {
    CDIB picture;
    Paint(picture, width, height, pixel);
    const std::string path = folder.Path(name);
    picture.SaveFile(path);
    return path;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> CommandOutput(const std::string& command) {
    std::vector<std::uint8_t> out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.insert(out.end(), buffer, buffer + n);
    }
    // A non-zero exit status discards output already read, so callers cannot tell a failed command
    // from a silent one.
    if (pclose(pipe) != 0) {
        out.clear();
    }
    return out;
}

}  // namespace kinemo::test
