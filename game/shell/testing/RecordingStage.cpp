/*
 * Logs each overridden action as a line of text before it answers, so even a call with a bad index
 * leaves its trace. Sprites exist only as entries in createdPictures, whose size is both the
 * sprite total and the newest index. Calls that take a sprite index succeed when validIndex
 * accepts it, while the stage-wide calls always report success.
 */
#include "testing/RecordingStage.h"

#include <algorithm>

namespace lexova::testing {

namespace {
// Puts one space before each number, so joined("MoveSprite", {3, 120, 449, 17}) gives "MoveSprite
// 3 120 449 17".
std::string joined(const char* name, std::initializer_list<long> values) {
    std::string line = name;
    for (long v : values) line += " " + std::to_string(v);
    return line;
}
}  // namespace

std::vector<std::string> RecordingStage::callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    return out;
}

// A prefix without a closing space also counts longer numbers: "MoveSprite 3" matches sprite 30
// too.
int RecordingStage::countOf(const std::string& prefix) const {
    return static_cast<int>(callsStartingWith(prefix).size());
}

// Indexes run from 1, so 0 is refused, as is every index while no sprite has been created.
bool RecordingStage::validIndex(short index) const {
    return index >= 1 && index <= static_cast<short>(createdPictures.size());
}

void RecordingStage::setAutoSize(bool value) {
    autoSize_ = value;
    // Booleans are logged as -1 for true and 0 for false, here and in the calls below.
    record(joined("AutoSize", {value ? -1 : 0}));
}
void RecordingStage::setWidth(short value) {
    width_ = value;
    record(joined("Width", {value}));
}
void RecordingStage::setHeight(short value) {
    height_ = value;
    record(joined("Height", {value}));
}
void RecordingStage::setFps(short value) {
    fps_ = std::min<short>(value, 50);  // the control caps Fps at 50
    // Logs the value asked for, not the capped one: setFps(60) logs "Fps 60" while Fps() gives 50.
    record(joined("Fps", {value}));
}

bool RecordingStage::UpdateStage() {
    record("UpdateStage");
    return true;
}
short RecordingStage::CreateSprite(const std::string& picName, short width, short height) {
    record("CreateSprite " + picName + " " + std::to_string(width) + " " + std::to_string(height));
    createdPictures.push_back(picName);
    // The size after the push is the new sprite's index, 1 for the first.
    return static_cast<short>(createdPictures.size());
}
short RecordingStage::HitTest(short x, short y) {
    record(joined("HitTest", {x, y}));
    return hitTestResult;
}
bool RecordingStage::MoveSprite(short index, short x, short y, short frame) {
    record(joined("MoveSprite", {index, x, y, frame}));
    return validIndex(index);
}
bool RecordingStage::DeleteSprite(short index) {
    // The entry stays in createdPictures, so the other indexes keep their meaning and the total
    // does not drop.
    record(joined("DeleteSprite", {index}));
    return validIndex(index);
}
short RecordingStage::CloneSprite(short src, short x, short y) {
    record(joined("CloneSprite", {src, x, y}));
    // An unknown source adds nothing and returns 0, which is never a sprite's index.
    if (!validIndex(src)) return 0;
    // The clone takes the next index: with two sprites, cloning sprite 1 returns 3.
    createdPictures.push_back(createdPictures[src - 1]);
    return static_cast<short>(createdPictures.size());
}
bool RecordingStage::CollisionCheck(short index1, short index2, bool accurate) {
    record(joined("CollisionCheck", {index1, index2, accurate ? -1 : 0}));
    return collisionResult;
}
bool RecordingStage::PasteSprite(short index, short x, short y, short frame) {
    record(joined("PasteSprite", {index, x, y, frame}));
    return validIndex(index);
}
void RecordingStage::PlayMusicFile(const std::string& sndName) { record("PlayMusicFile " + sndName); }
void RecordingStage::PlaySoundFile(const std::string& sndName) { record("PlaySoundFile " + sndName); }
bool RecordingStage::DrawFullStage() {
    record("DrawFullStage");
    return true;
}
bool RecordingStage::MoveBackground(short x, short y) {
    record(joined("MoveBackground", {x, y}));
    return true;
}
bool RecordingStage::ScaleSprite(short index, short percent) {
    record(joined("ScaleSprite", {index, percent}));
    return validIndex(index);
}
bool RecordingStage::LoadBackground(const std::string& bgName, bool keepSprites) {
    record("LoadBackground " + bgName + " " + std::to_string(keepSprites ? -1 : 0));
    return true;
}
bool RecordingStage::LoadScrollingBackground(const std::string& bgName, bool keepSprites,
                                             short width, short height) {
    record("LoadScrollingBackground " + bgName + " " + std::to_string(keepSprites ? -1 : 0) + " " +
           std::to_string(width) + " " + std::to_string(height));
    // Changes the size without going through the setters, so no "Width" or "Height" lines are
    // logged.
    width_ = width;
    height_ = height;
    return true;
}
bool RecordingStage::ZOrderSprite(short index, short zorder) {
    record(joined("ZOrderSprite", {index, zorder}));
    return validIndex(index);
}
void RecordingStage::AboutBox() { record("AboutBox"); }

}  // namespace lexova::testing
