// picdump against ImageMagick: the same files, decoded by both, must give the same colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The status stays -1 when the pipe can't be opened or the command doesn't exit normally, so a
// check for 0 or 1 fails then too.
struct Output {
    std::string text;
    int status = -1;
};

// Runs the command through the shell and collects its standard output only; what it writes to
// stderr is not captured.
Output RunCommand(const std::string& command) {
    Output out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        // Appending by count keeps zero bytes, which the raw "rgb:-" output may hold.
        out.text.append(buffer, n);
    }
    const int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

class Picdump : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "picdump-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs the writable buffer of a non-const
        // string.
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

// picdump's pixels turned into R G B bytes, as ImageMagick's "rgb:" output lists them.
std::string DumpAsRgb(const std::string& dump, int& width, int& height, int& bits) {
    std::istringstream in(dump);
    int colors = 0;
    in >> width >> height >> bits >> colors;
    // Three numbers per colour: index 2 finds its red, green and blue at 6, 7 and 8.
    std::vector<int> table(3 * colors);
    for (int& v : table) in >> v;
    std::string rgb;
    for (int i = 0; i < width * height; ++i) {
        std::string pixel;
        in >> pixel;
        // A deep pixel "R,G,B" has no spaces inside, so it was read as one word like an index.
        if (bits > 8) {
            int r, g, b;
            std::sscanf(pixel.c_str(), "%d,%d,%d", &r, &g, &b);
            rgb += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)};
        } else {
            const int index = std::stoi(pixel);
            // at() throws on an index beyond the table, so a bad dump fails the test instead of
            // reading stray memory.
            for (int c = 0; c < 3; ++c) rgb += static_cast<char>(table.at(3 * index + c));
        }
    }
    return rgb;
}

TEST_F(Picdump, ReproducesImageMagicksDecoding) {
    struct Case {
        std::string file, make;
        int bits;
    };
    // The last number is the depth picdump must report. GIFs are expected at 8 bits however few
    // their colours, as few.gif shows with 4.
    const std::vector<Case> cases{
        {"scene.gif", "-size 61x37 plasma:fractal -colors 200", 8},
        {"interlaced.gif", "-size 40x27 plasma:fractal -colors 60 -interlace GIF", 8},
        {"few.gif", "-size 19x8 plasma:fractal -colors 4", 8},
        {"eight.bmp",
         "-size 37x23 plasma:fractal -colors 256 -type Palette -compress None BMP3:", 8},
        {"four.bmp", "-size 29x11 plasma:fractal -colors 16 -type Palette BMP3:", 4},
        {"one.bmp", "-size 45x9 plasma:fractal -colors 2 -type Palette BMP3:", 1},
        {"core.bmp", "-size 33x17 plasma:fractal -colors 16 -type Palette BMP2:", 4},
        {"true.bmp", "-size 7x5 plasma:fractal -type TrueColor BMP3:", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = (folder / c.file).string();
        // A recipe ending in a colon names the output format, and the path must follow it without
        // a space, as in "BMP3:/tmp/x.bmp".
        const std::string make = c.make.back() == ':' ? c.make + path : c.make + " " + path;
        ASSERT_EQ(std::system(("convert " + make).c_str()), 0);
        const Output dump = RunCommand(std::string(PICDUMP) + " " + path);
        ASSERT_EQ(dump.status, 0);
        int width = 0, height = 0, bits = 0;
        const std::string ours = DumpAsRgb(dump.text, width, height, bits);
        EXPECT_EQ(bits, c.bits);
        // One byte per channel, three per pixel: the 7 x 5 picture gives 105 bytes.
        const Output theirs = RunCommand("convert " + path + " -depth 8 rgb:-");
        ASSERT_EQ(theirs.status, 0);
        EXPECT_EQ(static_cast<int>(theirs.text.size()), 3 * width * height);
        // Compared inside EXPECT_TRUE so that a mismatch doesn't print the raw bytes of both
        // pictures.
        EXPECT_TRUE(ours == theirs.text);
    }
}

TEST_F(Picdump, FailedLoadsSaySo) {
    const Output missing = RunCommand(std::string(PICDUMP) + " " + (folder / "none.gif").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.text, "load failed\n");
}

}  // namespace
