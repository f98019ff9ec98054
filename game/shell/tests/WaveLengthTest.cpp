// How long a wave sound plays, read from its header: the lengths the games' sound guard waits for.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "play/WaveLength.h"

namespace lexova {
namespace {

std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

std::string chunk(const std::string& id, const std::string& body) {
    return id + le(static_cast<std::uint32_t>(body.size()), 4) + body +
           (body.size() % 2 ? std::string(1, '\0') : "");
}

// A format chunk: PCM (1) or another format tag, mono, 16 bits at `rate` samples a second.
std::string format(std::uint32_t rate, std::uint32_t tag = 1, const std::string& extra = "") {
    return chunk("fmt ", le(tag, 2) + le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) +
                             le(16, 2) + extra);
}

std::string riff(const std::string& chunks) {
    return "RIFF" + le(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

TEST(WaveLength, ReadsTheDataOverTheByteRate) {
    const std::string data(18742, '\x01');  // 9371 samples at 22050 Hz: 424.99 ms
    const struct {
        const char* name;
        std::string bytes;
        std::optional<int> millis;
    } cases[] = {
        {"plain.wav", riff(format(22050) + chunk("data", data)), 425},
        {"list.wav", riff(format(22050) + chunk("LIST", "INFOtext!") + chunk("data", data)), 425},
        {"longfmt.wav", riff(format(22050, 1, le(0, 2)) + chunk("data", data)), 425},
        {"second.wav", riff(format(8000) + chunk("data", std::string(16000, '\0'))), 1000},
        {"empty.wav", riff(format(22050) + chunk("data", "")), 0},
        {"adpcm.wav", riff(format(22050, 2) + chunk("data", data)), std::nullopt},
        {"datafirst.wav", riff(chunk("data", data) + format(22050)), std::nullopt},
        {"nodata.wav", riff(format(22050)), std::nullopt},
        {"cut.wav", riff(format(22050)).substr(0, 30), std::nullopt},
        {"text.wav", "RIFX not a wave at all", std::nullopt},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder + c.name, std::ios::binary) << c.bytes;
        EXPECT_EQ(waveMillis(folder + c.name), c.millis);
    }
    // A name without an extension stands for the ".wav" file, as PlaySoundFile takes it.
    EXPECT_EQ(waveMillis(folder + "plain"), 425);
    EXPECT_EQ(waveMillis(folder + "missing"), std::nullopt);
    EXPECT_EQ(waveMillis(folder), std::nullopt);
}

}  // namespace
}  // namespace lexova
