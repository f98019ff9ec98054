// Checks the help texts the build put into the program directory.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct HelpFile {
    std::string path;  // below the program directory
    // Each phrase must occur byte for byte, with the same case and the same runs of spaces, so
    // realigning a column in a help text breaks its match.
    std::vector<std::string> mustMention;
};

const std::vector<HelpFile> kHelpFiles = {
    {"trk/trkhelp.txt",
     {"th, ch, sh and wh", "Level 1 (Easy)   160 seconds", "Level 5 (Hard)    64 seconds",
      "\"ap,op...\"", "\"are,ese..\"", "Add", "Alter", "Delete", "View Progress Report",
      "Time taken", "90 words", "Sound", "T, C, S, W   choose the block th, ch, sh or wh",
      "Space        Play, or Pause", "F11"}},
    {"help.txt",
     {"oo, ee, ea, oi, ou, oa and ai", "4 minutes 33 seconds", "1 minute 53 seconds",
      "between two and four", "Add", "Alter", "Delete", "View Progress Report", "Time started",
      "112 words", "Sound", "1 to 7       choose a tile", "then 1 to 4  choose the word",
      "Space        Play, or Pause", "F11"}},
};

// A file that cannot be opened comes back as an empty string, so a missing help text shows up in
// the callers' checks.
std::string readFile(const std::string& path) {
    // Binary mode keeps each CR; text mode on Windows would turn CR LF into LF and defeat the line
    // end checks.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(HelpFiles, ArePlainTextWithCrLfLineEnds) {
    for (const HelpFile& help : kHelpFiles) {
        SCOPED_TRACE(help.path);
        const std::string text = readFile(std::string(LEXOVA_PROGRAM_DIR) + "/" + help.path);
        // Stops here on a missing or tiny file, as size() - 2 would wrap around on an empty text.
        ASSERT_GT(text.size(), 1000u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        int lines = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            // Plain ASCII reads the same in every code page.
            ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 32 && c < 127)) << "byte " << i;
            if (c == '\r') {
                // For a CR as the last byte, i + 1 equals size(), where a const string yields
                // '\0', so the check fails without reading out of range.
                ASSERT_EQ(text[i + 1], '\n') << "byte " << i;
            }
            if (c == '\n') {
                // Must come before the next check: at i == 0 the index i - 1 would wrap around.
                ASSERT_GT(i, 0u);
                ASSERT_EQ(text[i - 1], '\r') << "byte " << i;
                ++lines;
            }
        }
        EXPECT_GT(lines, 50);
    }
}

TEST(HelpFiles, CoverWhatAParentOrTeacherNeeds) {
    for (const HelpFile& help : kHelpFiles) {
        const std::string text = readFile(std::string(LEXOVA_PROGRAM_DIR) + "/" + help.path);
        for (const std::string& phrase : help.mustMention) {
            // EXPECT rather than ASSERT, so one run lists every missing phrase of both files.
            EXPECT_NE(text.find(phrase), std::string::npos) << help.path << ": " << phrase;
        }
    }
}

}  // namespace
