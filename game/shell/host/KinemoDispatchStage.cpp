#include "host/KinemoDispatchStage.h"

#include <initializer_list>
#include <vector>

#include "kinemo/kinemo.h"

namespace lexova {

namespace {

using kinemo::Variant;

Variant S(short v) { return Variant::FromShort(v); }
Variant B(bool v) { return Variant::FromBool(v); }
Variant T(const std::string& v) { return Variant::FromString(v); }

// One Invoke; args in declaration order. An empty variant when there is no control or the call
// failed.
Variant Call(kinemo::IKinemoDispatch* control, kinemo::DISPID id, std::uint16_t flags,
             std::initializer_list<Variant> args = {}) {
    Variant result;
    if (!control) return result;
    std::vector<Variant> automationOrder(std::rbegin(args), std::rend(args));
    if (control->Invoke(id, flags, automationOrder.data(), static_cast<int>(automationOrder.size()),
                        &result, nullptr) != kinemo::S_OK)
        return {};
    return result;
}

Variant Method(kinemo::IKinemoDispatch* control, kinemo::DISPID id,
               std::initializer_list<Variant> args = {}) {
    return Call(control, id, kinemo::DISPATCH_METHOD, args);
}

Variant Get(kinemo::IKinemoDispatch* control, kinemo::DISPID id) {
    return Call(control, id, kinemo::DISPATCH_PROPERTYGET);
}

void Put(kinemo::IKinemoDispatch* control, kinemo::DISPID id, Variant value) {
    Call(control, id, kinemo::DISPATCH_PROPERTYPUT, {std::move(value)});
}

bool AsBool(const Variant& v) { return v.iVal != 0; }
short AsShort(const Variant& v) { return v.iVal; }

}  // namespace

bool KinemoDispatchStage::AutoSize() { return AsBool(Get(control_, kinemo::DISPID_AutoSize)); }
void KinemoDispatchStage::setAutoSize(bool value) {
    Put(control_, kinemo::DISPID_AutoSize, B(value));
}
short KinemoDispatchStage::Width() { return AsShort(Get(control_, kinemo::DISPID_Width)); }
void KinemoDispatchStage::setWidth(short value) { Put(control_, kinemo::DISPID_Width, S(value)); }
short KinemoDispatchStage::Height() { return AsShort(Get(control_, kinemo::DISPID_Height)); }
void KinemoDispatchStage::setHeight(short value) { Put(control_, kinemo::DISPID_Height, S(value)); }
short KinemoDispatchStage::Fps() { return AsShort(Get(control_, kinemo::DISPID_Fps)); }
void KinemoDispatchStage::setFps(short value) { Put(control_, kinemo::DISPID_Fps, S(value)); }

bool KinemoDispatchStage::UpdateStage() {
    return AsBool(Method(control_, kinemo::DISPID_UpdateStage));
}

short KinemoDispatchStage::CreateSprite(const std::string& picName, short width, short height) {
    return AsShort(
        Method(control_, kinemo::DISPID_CreateSprite, {T(picName), S(width), S(height)}));
}

short KinemoDispatchStage::HitTest(short x, short y) {
    return AsShort(Method(control_, kinemo::DISPID_HitTest, {S(x), S(y)}));
}

bool KinemoDispatchStage::MoveSprite(short index, short x, short y, short frame) {
    return AsBool(Method(control_, kinemo::DISPID_MoveSprite, {S(index), S(x), S(y), S(frame)}));
}

bool KinemoDispatchStage::DeleteSprite(short index) {
    return AsBool(Method(control_, kinemo::DISPID_DeleteSprite, {S(index)}));
}

short KinemoDispatchStage::CloneSprite(short src, short x, short y) {
    return AsShort(Method(control_, kinemo::DISPID_CloneSprite, {S(src), S(x), S(y)}));
}

bool KinemoDispatchStage::CollisionCheck(short index1, short index2, bool accurate) {
    return AsBool(
        Method(control_, kinemo::DISPID_CollisionCheck, {S(index1), S(index2), B(accurate)}));
}

bool KinemoDispatchStage::PasteSprite(short index, short x, short y, short frame) {
    return AsBool(Method(control_, kinemo::DISPID_PasteSprite, {S(index), S(x), S(y), S(frame)}));
}

void KinemoDispatchStage::PlayMusicFile(const std::string& sndName) {
    Method(control_, kinemo::DISPID_PlayMusicFile, {T(sndName)});
}

void KinemoDispatchStage::PlaySoundFile(const std::string& sndName) {
    Method(control_, kinemo::DISPID_PlaySoundFile, {T(sndName)});
}

short KinemoDispatchStage::GetSpriteTotal() {
    return AsShort(Method(control_, kinemo::DISPID_GetSpriteTotal));
}

bool KinemoDispatchStage::DrawFullStage() {
    return AsBool(Method(control_, kinemo::DISPID_DrawFullStage));
}

bool KinemoDispatchStage::MoveBackground(short x, short y) {
    return AsBool(Method(control_, kinemo::DISPID_MoveBackground, {S(x), S(y)}));
}

bool KinemoDispatchStage::ScaleSprite(short index, short percent) {
    return AsBool(Method(control_, kinemo::DISPID_ScaleSprite, {S(index), S(percent)}));
}

bool KinemoDispatchStage::LoadBackground(const std::string& bgName, bool keepSprites) {
    return AsBool(Method(control_, kinemo::DISPID_LoadBackground, {T(bgName), B(keepSprites)}));
}

bool KinemoDispatchStage::LoadScrollingBackground(const std::string& bgName, bool keepSprites,
                                                  short width, short height) {
    return AsBool(Method(control_, kinemo::DISPID_LoadScrollingBackground,
                         {T(bgName), B(keepSprites), S(width), S(height)}));
}

bool KinemoDispatchStage::ZOrderSprite(short index, short zorder) {
    return AsBool(Method(control_, kinemo::DISPID_ZOrderSprite, {S(index), S(zorder)}));
}

void KinemoDispatchStage::AboutBox() { Method(control_, kinemo::DISPID_ABOUTBOX); }

}  // namespace lexova
