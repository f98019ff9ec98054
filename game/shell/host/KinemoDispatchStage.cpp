/*
 * Turns each typed stage call into an Invoke on the control, and the variant that comes back into
 * a bool or a short. The methods at the end name their DISPID and go through Method, Get or Put,
 * which check the call against the contract's member table at compile time and pass it on to Call.
 * Call reverses the arguments, makes the Invoke and answers a missing control or a failure with an
 * empty variant, which then reads as false or 0.
 */
#include "host/KinemoDispatchStage.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "kinemo/kinemo.h"

namespace lexova {

namespace {

using kinemo::Variant;

// The stage interface the games use has every member of the contract in the contract's shape.
// Its implementations (this proxy, NullStage, RecordingStage) override pure virtuals, so none of
// them can miss a member either.
template <class Signature>
using StageMember = typename kinemo::MemberFunction<KinemoStage, Signature>::type;
// A property needs a getter of its name and a setter with "set" in front, both of exactly the
// contract's type. Width as a short therefore demands short Width() and void setWidth(short).
#define LEXOVA_CHECK_PROPERTY(name, id, type)                                         \
    static_assert(std::is_same_v<decltype(&KinemoStage::name), StageMember<type()>>); \
    static_assert(std::is_same_v<decltype(&KinemoStage::set##name), StageMember<void(type)>>);
#define LEXOVA_CHECK_METHOD(name, id, signature, names) \
    static_assert(std::is_same_v<decltype(&KinemoStage::name), StageMember<signature>>);
// The contract's member list is expanded into these checks, so a stage method that is missing or
// has another signature stops the build here.
KINEMO_MEMBERS(LEXOVA_CHECK_PROPERTY, LEXOVA_CHECK_METHOD)
#undef LEXOVA_CHECK_METHOD
#undef LEXOVA_CHECK_PROPERTY

constexpr const kinemo::MemberInfo& Member(kinemo::DISPID id) {
    // Searched by id rather than indexed, since the ids are not consecutive: AboutBox has -552.
    for (const kinemo::MemberInfo& m : kinemo::kMemberTable)
        if (m.id == id) return m;
    // A throw cannot be part of a constant expression, so an unknown id becomes a compile error in
    // the static_asserts below.
    throw "not a member of the contract";  // only ever evaluated at compile time
}

// Whether the C++ arguments of a call are those the member takes.
template <kinemo::DISPID Id, class... Args>
constexpr bool TakesArguments() {
    const kinemo::MemberInfo& member = Member(Id);
    // The Empty entry in front keeps the array from having no elements when the member takes no
    // arguments; argument i is therefore found at given[i + 1].
    const kinemo::VarType given[] = {kinemo::VarType::Empty,
                                     kinemo::VariantTypeOf<std::remove_cvref_t<Args>>::value...};
    if (member.paramCount != static_cast<int>(sizeof...(Args))) return false;
    for (int i = 0; i < member.paramCount; ++i)
        if (member.params[i] != given[i + 1]) return false;
    return true;
}

// The overload decides the variant's type. An int would fit short and bool equally well and not
// compile, so arguments must already have the contract's type.
Variant ToVariant(short v) { return Variant::FromShort(v); }
Variant ToVariant(bool v) { return Variant::FromBool(v); }
Variant ToVariant(const std::string& v) { return Variant::FromString(v); }

// One Invoke of member Id, args in declaration order. An empty variant when there is no control
// or the call failed.
template <kinemo::DISPID Id, class... Args>
Variant Call(kinemo::IKinemoDispatch* control, std::uint16_t flags, const Args&... args) {
    Variant result;
    if (!control) return result;
    // Built in declaration order, then turned round: MoveSprite(3, 120, 449, 17) is sent as 17,
    // 449, 120, 3. Without arguments the vector stays empty and the count is 0.
    std::vector<Variant> automationOrder = {ToVariant(args)...};
    std::reverse(automationOrder.begin(), automationOrder.end());
    // A new empty variant is returned on failure, so anything the control wrote into result before
    // failing is dropped and cannot be taken for an answer.
    if (control->Invoke(Id, flags, automationOrder.data(), static_cast<int>(automationOrder.size()),
                        &result, nullptr) != kinemo::S_OK)
        return {};
    return result;
}

// Refuses at compile time a property's id, a wrong number of arguments or a wrong type. Two shorts
// in the wrong order have the same types and pass, so the methods below must keep the contract's
// order themselves.
template <kinemo::DISPID Id, class... Args>
Variant Method(kinemo::IKinemoDispatch* control, const Args&... args) {
    static_assert(!Member(Id).isProperty && TakesArguments<Id, Args...>(),
                  "the arguments are not those of the member list's entry");
    return Call<Id>(control, kinemo::DISPATCH_METHOD, args...);
}

template <kinemo::DISPID Id>
Variant Get(kinemo::IKinemoDispatch* control) {
    static_assert(Member(Id).isProperty);
    return Call<Id>(control, kinemo::DISPATCH_PROPERTYGET);
}

// Value is deduced from the setter's parameter and must be the property's own type. The outcome of
// the Invoke is discarded, so the caller does not notice a failed put.
template <kinemo::DISPID Id, class Value>
void Put(kinemo::IKinemoDispatch* control, Value value) {
    static_assert(Member(Id).isProperty && Member(Id).result == kinemo::VariantTypeOf<Value>::value,
                  "the value is not of the property's type");
    Call<Id>(control, kinemo::DISPATCH_PROPERTYPUT, value);
}

// True arrives as -1, so the test is for non-zero and not for 1. Neither reader looks at the
// variant's type; both count on an empty variant holding 0 in iVal.
bool AsBool(const Variant& v) { return v.iVal != 0; }
short AsShort(const Variant& v) { return v.iVal; }

}  // namespace

bool KinemoDispatchStage::AutoSize() { return AsBool(Get<kinemo::DISPID_AutoSize>(control_)); }
void KinemoDispatchStage::setAutoSize(bool value) { Put<kinemo::DISPID_AutoSize>(control_, value); }
short KinemoDispatchStage::Width() { return AsShort(Get<kinemo::DISPID_Width>(control_)); }
void KinemoDispatchStage::setWidth(short value) { Put<kinemo::DISPID_Width>(control_, value); }
short KinemoDispatchStage::Height() { return AsShort(Get<kinemo::DISPID_Height>(control_)); }
void KinemoDispatchStage::setHeight(short value) { Put<kinemo::DISPID_Height>(control_, value); }
short KinemoDispatchStage::Fps() { return AsShort(Get<kinemo::DISPID_Fps>(control_)); }
void KinemoDispatchStage::setFps(short value) { Put<kinemo::DISPID_Fps>(control_, value); }

bool KinemoDispatchStage::UpdateStage() {
    return AsBool(Method<kinemo::DISPID_UpdateStage>(control_));
}

short KinemoDispatchStage::CreateSprite(const std::string& picName, short width, short height) {
    return AsShort(Method<kinemo::DISPID_CreateSprite>(control_, picName, width, height));
}

short KinemoDispatchStage::HitTest(short x, short y) {
    return AsShort(Method<kinemo::DISPID_HitTest>(control_, x, y));
}

bool KinemoDispatchStage::MoveSprite(short index, short x, short y, short frame) {
    return AsBool(Method<kinemo::DISPID_MoveSprite>(control_, index, x, y, frame));
}

bool KinemoDispatchStage::DeleteSprite(short index) {
    return AsBool(Method<kinemo::DISPID_DeleteSprite>(control_, index));
}

short KinemoDispatchStage::CloneSprite(short src, short x, short y) {
    return AsShort(Method<kinemo::DISPID_CloneSprite>(control_, src, x, y));
}

bool KinemoDispatchStage::CollisionCheck(short index1, short index2, bool accurate) {
    return AsBool(Method<kinemo::DISPID_CollisionCheck>(control_, index1, index2, accurate));
}

bool KinemoDispatchStage::PasteSprite(short index, short x, short y, short frame) {
    return AsBool(Method<kinemo::DISPID_PasteSprite>(control_, index, x, y, frame));
}

// With no return value, a file that could not be played and a missing control look the same to the
// caller as success.
void KinemoDispatchStage::PlayMusicFile(const std::string& sndName) {
    Method<kinemo::DISPID_PlayMusicFile>(control_, sndName);
}

void KinemoDispatchStage::PlaySoundFile(const std::string& sndName) {
    Method<kinemo::DISPID_PlaySoundFile>(control_, sndName);
}

short KinemoDispatchStage::GetSpriteTotal() {
    return AsShort(Method<kinemo::DISPID_GetSpriteTotal>(control_));
}

bool KinemoDispatchStage::DrawFullStage() {
    return AsBool(Method<kinemo::DISPID_DrawFullStage>(control_));
}

bool KinemoDispatchStage::MoveBackground(short x, short y) {
    return AsBool(Method<kinemo::DISPID_MoveBackground>(control_, x, y));
}

bool KinemoDispatchStage::ScaleSprite(short index, short percent) {
    return AsBool(Method<kinemo::DISPID_ScaleSprite>(control_, index, percent));
}

bool KinemoDispatchStage::LoadBackground(const std::string& bgName, bool keepSprites) {
    return AsBool(Method<kinemo::DISPID_LoadBackground>(control_, bgName, keepSprites));
}

bool KinemoDispatchStage::LoadScrollingBackground(const std::string& bgName, bool keepSprites,
                                                  short width, short height) {
    // Sent last first as height, width, keepSprites, bgName. Width and height are both shorts, so
    // only their order here tells them apart.
    return AsBool(Method<kinemo::DISPID_LoadScrollingBackground>(control_, bgName, keepSprites,
                                                                 width, height));
}

bool KinemoDispatchStage::ZOrderSprite(short index, short zorder) {
    return AsBool(Method<kinemo::DISPID_ZOrderSprite>(control_, index, zorder));
}

void KinemoDispatchStage::AboutBox() { Method<kinemo::DISPID_AboutBox>(control_); }

}  // namespace lexova
