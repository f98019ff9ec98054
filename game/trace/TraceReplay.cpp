/*
 * Turns a text trace back into calls on the real stage and sums up what they drew. replayFrames
 * feeds the lines in order to one TraceReplay, since calls build on the sprites and background
 * left by earlier ones. play reads the call's name and arguments, puts in the real picture path
 * and appends a checksum at each UpdateStage. The first line that cannot be played ends the run.
 */
#include "trace/TraceReplay.h"

#include <cstdio>
#include <sstream>

#include "records/GameDetail.h"

namespace lexova::trace {

namespace {

// FNV-1a over bytes, continued from `hash`.
std::uint32_t Fnv1a(std::uint32_t hash, const std::uint8_t* bytes, std::size_t count) {
    // The product wraps at 32 bits, as this hash requires. From the start value 2166136261 the
    // single byte 0x61 gives e40c292c.
    for (std::size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

bool IsTrue(int value) { return value != 0; }

}  // namespace

std::string TraceReplay::picture(const std::string& tracePath) const {
    // rfind at position 0 matches only a prefix. With the program directory "/data", "/P/a.bmp"
    // becomes "/data/a.bmp".
    for (const char* folder : {"/p/", "/P/"})
        if (tracePath.rfind(folder, 0) == 0) return programDir_ + "/" + tracePath.substr(3);
    return tracePath;
}

std::uint32_t TraceReplay::checksum() const {
    const kinemo::CDIB* buffer = stage_.StageBuffer();
    std::uint32_t hash = 2166136261u;
    // Without pixels the start value itself is the checksum, printed as 811c9dc5.
    if (buffer == nullptr || !buffer->HasPixels()) return hash;
    // Going row by row, one byte a pixel, keeps any padding between rows out of the sum. The
    // colour table follows, so a change of colours alone shows too.
    for (int y = 0; y < buffer->GetHeight(); ++y)
        hash =
            Fnv1a(hash, buffer->PixelAddress(0, y), static_cast<std::size_t>(buffer->GetWidth()));
    return Fnv1a(hash, reinterpret_cast<const std::uint8_t*>(buffer->ColorTable()),
                 kinemo::CDIB::kColorEntries * sizeof(kinemo::RgbQuad));
}

bool TraceReplay::play(const std::string& line) {
    if (line.rfind("  ", 0) != 0) return true;  // a heading: load, tick N, click ...
    std::istringstream in(line);
    std::string call;
    in >> call;
    std::string path;
    int a = 0, b = 0, c = 0, d = 0;
    const auto s = [](int v) { return static_cast<short>(v); };
    // A call whose arguments are missing or not numbers fails its condition here and below,
    // reaches the last return and yields false.
    if (call == "UpdateStage") {
        const bool done = stage_.UpdateStage();
        frames_.push_back(checksum());
        return done;
    }
    if (call == "MoveSprite" && in >> a >> b >> c >> d)
        return stage_.MoveSprite(s(a), s(b), s(c), s(d));
    if (call == "PasteSprite" && in >> a >> b >> c >> d)
        return stage_.PasteSprite(s(a), s(b), s(c), s(d));
    // Later lines name sprites by their recorded numbers, so the real stage must hand out the same
    // ones; 0 or less counts as a refusal.
    if (call == "CreateSprite" && in >> path >> a >> b)
        return stage_.CreateSprite(picture(path), s(a), s(b)) > 0;
    if (call == "LoadScrollingBackground" && in >> path >> a >> b >> c)
        return stage_.LoadScrollingBackground(picture(path), IsTrue(a), s(b), s(c));
    if (call == "LoadBackground" && in >> path >> a)
        return stage_.LoadBackground(picture(path), IsTrue(a));
    if (call == "ScaleSprite" && in >> a >> b) return stage_.ScaleSprite(s(a), s(b));
    if (call == "ZOrderSprite" && in >> a >> b) return stage_.ZOrderSprite(s(a), s(b));
    if (call == "MoveBackground" && in >> a >> b) return stage_.MoveBackground(s(a), s(b));
    if (call == "DeleteSprite" && in >> a) return stage_.DeleteSprite(s(a));
    if (call == "CloneSprite" && in >> a >> b >> c) return stage_.CloneSprite(s(a), s(b), s(c)) > 0;
    if (call == "DrawFullStage") return stage_.DrawFullStage();
    if (call == "Fps" && in >> a) {
        stage_.SetFps(s(a));
        return true;
    }
    if (call == "Width" && in >> a) {
        stage_.SetWidth(s(a));
        return true;
    }
    if (call == "Height" && in >> a) {
        stage_.SetHeight(s(a));
        return true;
    }
    if (call == "AutoSize" && in >> a) {
        stage_.SetAutoSize(IsTrue(a));
        return true;
    }
    // Sounds, the questions a recording stage answered itself, the game's record and its detail
    // line draw nothing.
    return call == "sound" || call == "PlaySoundFile" || call == "PlayMusicFile" ||
           call == "HitTest" || call == "CollisionCheck" || call == "bytes" ||
           call == std::string(records::kDetailFormat);
}

std::string replayFrames(const std::string& trace, const std::string& programDir) {
    TraceReplay replay(programDir);
    std::istringstream lines(trace);
    std::string text;
    // A refusal drops the checksums collected so far; main recognises the start of this text and
    // returns 1.
    for (std::string line; std::getline(lines, line);)
        if (!replay.play(line)) return "the stage refused: " + line + "\n";
    // With a 64-bit count the longest row takes 37: "frame " is 6, then up to 20 digits, a blank,
    // 8 hex digits, the line feed and the closing zero.
    char row[40];
    for (std::size_t i = 0; i < replay.frames().size(); ++i) {
        std::snprintf(row, sizeof row, "frame %zu %08x\n", i + 1, replay.frames()[i]);
        text += row;
    }
    return text;
}

}  // namespace lexova::trace
