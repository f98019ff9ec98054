#pragma once
// What a game window may ask of its stage control, Kinemo1. Every method carries the name of the
// control's dispatch table and maps to one Invoke by DISPID in the live proxy; the games' tick
// tests plug in a recording fake instead. Sprite indices are 1-based, 0 means failure.

#include <string>

namespace lexova {

class KinemoStage {
public:
    virtual ~KinemoStage() = default;

    // Properties.
    virtual bool AutoSize() = 0;
    virtual void setAutoSize(bool value) = 0;
    virtual short Width() = 0;
    virtual void setWidth(short value) = 0;
    virtual short Height() = 0;
    virtual void setHeight(short value) = 0;
    virtual short Fps() = 0;
    virtual void setFps(short value) = 0;

    // Methods, in the order of the dispatch table.
    virtual bool UpdateStage() = 0;
    virtual short CreateSprite(const std::string& picName, short width, short height) = 0;
    virtual short HitTest(short x, short y) = 0;
    virtual bool MoveSprite(short index, short x, short y, short frame) = 0;
    virtual bool DeleteSprite(short index) = 0;
    virtual short CloneSprite(short src, short x, short y) = 0;
    virtual bool CollisionCheck(short index1, short index2, bool accurate) = 0;
    virtual bool PasteSprite(short index, short x, short y, short frame) = 0;
    virtual void PlayMusicFile(const std::string& sndName) = 0;
    virtual void PlaySoundFile(const std::string& sndName) = 0;
    virtual short GetSpriteTotal() = 0;
    virtual bool DrawFullStage() = 0;
    virtual bool MoveBackground(short x, short y) = 0;
    virtual bool ScaleSprite(short index, short percent) = 0;
    virtual bool LoadBackground(const std::string& bgName, bool keepSprites) = 0;
    virtual bool LoadScrollingBackground(const std::string& bgName, bool keepSprites, short width,
                                         short height) = 0;
    virtual bool ZOrderSprite(short index, short zorder) = 0;
    virtual void AboutBox() = 0;
};

}  // namespace lexova
