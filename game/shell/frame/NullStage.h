#pragma once
// The stage of a window without a control: every property reads as its default and every call
// fails harmlessly (FALSE, 0), as the hosting contract promises for a control that did not load.

#include "host/KinemoStage.h"

namespace lexova {

class NullStage : public KinemoStage {
  public:
    bool AutoSize() override { return false; }
    void setAutoSize(bool) override {}
    short Width() override { return 0; }
    void setWidth(short) override {}
    short Height() override { return 0; }
    void setHeight(short) override {}
    short Fps() override { return fps_; }
    void setFps(short value) override { fps_ = value; }
    bool UpdateStage() override { return false; }
    short CreateSprite(const std::string&, short, short) override { return 0; }
    short HitTest(short, short) override { return 0; }
    bool MoveSprite(short, short, short, short) override { return false; }
    bool DeleteSprite(short) override { return false; }
    short CloneSprite(short, short, short) override { return 0; }
    bool CollisionCheck(short, short, bool) override { return false; }
    bool PasteSprite(short, short, short, short) override { return false; }
    void PlayMusicFile(const std::string&) override {}
    void PlaySoundFile(const std::string&) override {}
    short GetSpriteTotal() override { return 0; }
    bool DrawFullStage() override { return false; }
    bool MoveBackground(short, short) override { return false; }
    bool ScaleSprite(short, short) override { return false; }
    bool LoadBackground(const std::string&, bool) override { return false; }
    bool LoadScrollingBackground(const std::string&, bool, short, short) override { return false; }
    bool ZOrderSprite(short, short) override { return false; }
    void AboutBox() override {}

  private:
    short fps_ = 0;
};

}  // namespace lexova
