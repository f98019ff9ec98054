#pragma once
// A stage for the games' tick tests: it records every call as one line of text, such as
// "MoveSprite 3 120 449 17", keeps the sprite count, and answers HitTest and CollisionCheck
// from values the test sets.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/KinemoStage.h"

namespace lexova::testing {

class RecordingStage : public KinemoStage {
public:
    std::vector<std::string> calls;          // every call, in order
    std::vector<std::string> createdPictures;  // picName of each CreateSprite, by index - 1
    short hitTestResult = 0;
    bool collisionResult = false;

    void clear() { calls.clear(); }
    // Calls whose text starts with prefix ("MoveSprite 3 " picks the moves of sprite 3).
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;
    // How many calls start with prefix.
    int countOf(const std::string& prefix) const;

    bool AutoSize() override { return autoSize_; }
    void setAutoSize(bool value) override;
    short Width() override { return width_; }
    void setWidth(short value) override;
    short Height() override { return height_; }
    void setHeight(short value) override;
    short Fps() override { return fps_; }
    void setFps(short value) override;

    bool UpdateStage() override;
    short CreateSprite(const std::string& picName, short width, short height) override;
    short HitTest(short x, short y) override;
    bool MoveSprite(short index, short x, short y, short frame) override;
    bool DeleteSprite(short index) override;
    short CloneSprite(short src, short x, short y) override;
    bool CollisionCheck(short index1, short index2, bool accurate) override;
    bool PasteSprite(short index, short x, short y, short frame) override;
    void PlayMusicFile(const std::string& sndName) override;
    void PlaySoundFile(const std::string& sndName) override;
    short GetSpriteTotal() override { return static_cast<short>(createdPictures.size()); }
    bool DrawFullStage() override;
    bool MoveBackground(short x, short y) override;
    bool ScaleSprite(short index, short percent) override;
    bool LoadBackground(const std::string& bgName, bool keepSprites) override;
    bool LoadScrollingBackground(const std::string& bgName, bool keepSprites, short width,
                                 short height) override;
    bool ZOrderSprite(short index, short zorder) override;
    void AboutBox() override;

private:
    void record(std::string line) { calls.push_back(std::move(line)); }
    bool validIndex(short index) const;

    bool autoSize_ = true;
    short width_ = 400;
    short height_ = 300;
    short fps_ = 50;
};

}  // namespace lexova::testing
