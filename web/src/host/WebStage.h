#pragma once
// The stage a game plays on in the browser: the stage core itself, hosted by the page. What the
// desktop's control does with its timer and sound card, the page does with its own: the stage
// says how often it wants a tick (tickInterval), and the sounds it was asked to play wait in a
// queue until the page takes them and plays them through Web Audio.

#include <string>
#include <vector>

#include "host/CanvasPixels.h"
#include "host/KinemoStage.h"
#include "kinemo_core/KinemoStage.h"

namespace lexova::web {

class WebStage final : public KinemoStage, private kinemo::StageHost {
  public:
    WebStage();

    // Milliseconds between ticks, 0 while the stage's timer is stopped.
    int tickInterval() const { return timerMs_; }
    // The sounds asked for since the last call, oldest first, as paths below the program folder.
    std::vector<std::string> takeSounds();
    // The message the stage would show in a box ("You must load a background first"), once.
    std::string takeMessage();
    const kinemo::CKinemoStage& core() const { return stage_; }
    // What the page's canvas must draw again since it last asked (host/CanvasPixels.h).
    CanvasPaint canvasChanges() { return shown_.changes(stage_); }

    bool AutoSize() override { return stage_.AutoSize(); }
    void setAutoSize(bool value) override { stage_.SetAutoSize(value); }
    short Width() override { return stage_.Width(); }
    void setWidth(short value) override { stage_.SetWidth(value); }
    short Height() override { return stage_.Height(); }
    void setHeight(short value) override { stage_.SetHeight(value); }
    short Fps() override { return stage_.Fps(); }
    void setFps(short value) override { stage_.SetFps(value); }

    bool UpdateStage() override {
        ++updates_;
        return stage_.UpdateStage();
    }
    // How many stage updates there have been: the page draws the stage again when it changes.
    long updates() const { return updates_; }
    short CreateSprite(const std::string& picName, short width, short height) override {
        return stage_.CreateSprite(picName, width, height);
    }
    short HitTest(short x, short y) override { return stage_.HitTest(x, y); }
    bool MoveSprite(short index, short x, short y, short frame) override {
        return stage_.MoveSprite(index, x, y, frame);
    }
    bool DeleteSprite(short index) override { return stage_.DeleteSprite(index); }
    short CloneSprite(short src, short x, short y) override {
        return stage_.CloneSprite(src, x, y);
    }
    bool CollisionCheck(short index1, short index2, bool accurate) override {
        return stage_.CollisionCheck(index1, index2, accurate);
    }
    bool PasteSprite(short index, short x, short y, short frame) override {
        return stage_.PasteSprite(index, x, y, frame);
    }
    void PlayMusicFile(const std::string& sndName) override { sounds_.push_back(sndName); }
    void PlaySoundFile(const std::string& sndName) override { sounds_.push_back(sndName); }
    short GetSpriteTotal() override { return stage_.GetSpriteTotal(); }
    bool DrawFullStage() override { return stage_.DrawFullStage(); }
    bool MoveBackground(short x, short y) override { return stage_.MoveBackground(x, y); }
    bool ScaleSprite(short index, short percent) override {
        return stage_.ScaleSprite(index, percent);
    }
    bool LoadBackground(const std::string& bgName, bool keepSprites) override {
        return stage_.LoadBackground(bgName, keepSprites);
    }
    bool LoadScrollingBackground(const std::string& bgName, bool keepSprites, short width,
                                 short height) override {
        return stage_.LoadScrollingBackground(bgName, keepSprites, width, height);
    }
    bool ZOrderSprite(short index, short zorder) override {
        return stage_.ZOrderSprite(index, zorder);
    }
    void AboutBox() override {}

  private:
    void SetControlSize(int, int) override {}
    void InvalidateControl() override {}
    void SetModifiedFlag() override {}
    bool TimerRunning() const override { return timerMs_ > 0; }
    void StartTimer(int intervalMs) override { timerMs_ = intervalMs; }
    void StopTimer() override { timerMs_ = 0; }
    void ShowMessage(const std::string& text) override { message_ = text; }

    kinemo::TrueColorDisplay display_;
    kinemo::CKinemoStage stage_;
    ShownCanvas shown_;
    int timerMs_ = 0;
    long updates_ = 0;
    std::vector<std::string> sounds_;
    std::string message_;
};

}  // namespace lexova::web
