/*
 * Declares a stage that holds nothing but a pointer to the control, so each getter asks the
 * control anew and no value can go stale. It can be built before the control exists and be given
 * it later through setControl, as KinemoHost does once creation has succeeded.
 */
#pragma once
// The live Kinemo1: each method of the stage interface is one Invoke of the control by its
// DISPID, arguments in automation order. Without a control every call fails harmlessly
// (FALSE, 0, nothing).

#include "host/KinemoStage.h"

namespace kinemo {
// Forward declarations are enough for a pointer and keep kinemo/kinemo.h out of the files that
// include this header.
class IKinemoDispatch;
struct Variant;
}  // namespace kinemo

namespace lexova {

class KinemoDispatchStage final : public KinemoStage {
  public:
    // Explicit, so that a bare control pointer does not turn into a stage unasked.
    explicit KinemoDispatchStage(kinemo::IKinemoDispatch* control = nullptr) : control_(control) {}
    // Only the pointer changes: no reference is taken on the new control and none released on the
    // old one.
    void setControl(kinemo::IKinemoDispatch* control) { control_ = control; }

    bool AutoSize() override;
    void setAutoSize(bool value) override;
    short Width() override;
    void setWidth(short value) override;
    short Height() override;
    void setHeight(short value) override;
    short Fps() override;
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
    short GetSpriteTotal() override;
    bool DrawFullStage() override;
    bool MoveBackground(short x, short y) override;
    bool ScaleSprite(short index, short percent) override;
    bool LoadBackground(const std::string& bgName, bool keepSprites) override;
    bool LoadScrollingBackground(const std::string& bgName, bool keepSprites, short width,
                                 short height) override;
    bool ZOrderSprite(short index, short zorder) override;
    void AboutBox() override;

  private:
    // Not owned, and null while there is no control. It must stay valid for as long as stage calls
    // are made.
    kinemo::IKinemoDispatch* control_;
};

}  // namespace lexova
