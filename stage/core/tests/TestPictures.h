#pragma once
// Small pictures and files for the tests: 8-bit pictures from a pixel rule, saved as BMP into a
// temporary folder that disappears with the test.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kinemo_core/Dib.h"

namespace kinemo::test {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name) const { return (m_path / name).string(); }

  private:
    std::filesystem::path m_path;
};

// An 8-bit picture of exactly width × height (Create would round the width) whose pixel (x, y)
// (y from the top) is pixel(x, y) and whose colour entry i is colour(i).
using PixelRule = std::function<std::uint8_t(int x, int y)>;
void Paint(CDIB& picture, int width, int height, const PixelRule& pixel);
std::string SaveBmp(const TempFolder& folder, const std::string& name, int width, int height,
                    const PixelRule& pixel);

std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Runs a command, returning its standard output (empty when it fails).
std::vector<std::uint8_t> CommandOutput(const std::string& command);

}  // namespace kinemo::test
