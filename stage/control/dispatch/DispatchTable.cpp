#include "dispatch/DispatchTable.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "widget/KinemoCtrl.h"

namespace kinemo::dispatch {

namespace {

constexpr VarType S = VarType::Short;
constexpr VarType B = VarType::Bool;
constexpr VarType T = VarType::String;
constexpr VarType N = VarType::Empty;

constexpr MemberInfo kMembers[] = {
    {DISPID_AutoSize, "AutoSize", true, B, 0, {}, {}},
    {DISPID_Width, "Width", true, S, 0, {}, {}},
    {DISPID_Height, "Height", true, S, 0, {}, {}},
    {DISPID_Fps, "Fps", true, S, 0, {}, {}},
    {DISPID_UpdateStage, "UpdateStage", false, B, 0, {}, {}},
    {DISPID_CreateSprite, "CreateSprite", false, S, 3, {T, S, S}, {"picName", "width", "height"}},
    {DISPID_HitTest, "HitTest", false, S, 2, {S, S}, {"x", "y"}},
    {DISPID_MoveSprite, "MoveSprite", false, B, 4, {S, S, S, S}, {"index", "x", "y", "frame"}},
    {DISPID_DeleteSprite, "DeleteSprite", false, B, 1, {S}, {"index"}},
    {DISPID_CloneSprite, "CloneSprite", false, S, 3, {S, S, S}, {"src", "x", "y"}},
    {DISPID_CollisionCheck,
     "CollisionCheck",
     false,
     B,
     3,
     {S, S, B},
     {"index1", "index2", "accurate"}},
    {DISPID_PasteSprite, "PasteSprite", false, B, 4, {S, S, S, S}, {"index", "x", "y", "frame"}},
    {DISPID_PlayMusicFile, "PlayMusicFile", false, N, 1, {T}, {"sndName"}},
    {DISPID_PlaySoundFile, "PlaySoundFile", false, N, 1, {T}, {"sndName"}},
    {DISPID_GetSpriteTotal, "GetSpriteTotal", false, S, 0, {}, {}},
    {DISPID_DrawFullStage, "DrawFullStage", false, B, 0, {}, {}},
    {DISPID_MoveBackground, "MoveBackground", false, B, 2, {S, S}, {"x", "y"}},
    {DISPID_ScaleSprite, "ScaleSprite", false, B, 2, {S, S}, {"index", "percent"}},
    {DISPID_LoadBackground, "LoadBackground", false, B, 2, {T, B}, {"bgName", "keepSprites"}},
    {DISPID_LoadScrollingBackground,
     "LoadScrollingBackground",
     false,
     B,
     4,
     {T, B, S, S},
     {"bgName", "keepSprites", "width", "height"}},
    {DISPID_ZOrderSprite, "ZOrderSprite", false, B, 2, {S, S}, {"index", "zorder"}},
    {DISPID_ABOUTBOX, "AboutBox", false, N, 0, {}, {}},
};

const MemberInfo* Lookup(DISPID id) {
    for (const MemberInfo& m : kMembers)
        if (m.id == id) return &m;
    return nullptr;
}

// Arguments in declaration order, converted to the member's parameter types.
struct Arguments {
    std::int16_t numbers[4] = {};
    std::string text;  // the one string parameter of the members that have one

    short Short(int i) const { return numbers[i]; }
    bool Bool(int i) const { return numbers[i] != 0; }
};

HRESULT Convert(const MemberInfo& member, Variant* args, int argCount, Arguments* out,
                int* argErr) {
    for (int i = 0; i < member.paramCount; ++i) {
        const int automationIndex = argCount - 1 - i;
        const Variant& arg = args[automationIndex];
        const bool numeric = arg.vt == VarType::Short || arg.vt == VarType::Bool;
        const bool ok = member.params[i] == VarType::String ? arg.vt == VarType::String : numeric;
        if (!ok) {
            if (argErr) *argErr = automationIndex;
            return DISP_E_TYPEMISMATCH;
        }
        if (member.params[i] == VarType::String)
            out->text = arg.strVal;
        else
            out->numbers[i] = member.params[i] == VarType::Bool ? (arg.iVal ? -1 : 0) : arg.iVal;
    }
    return S_OK;
}

Variant Result(bool value) { return Variant::FromBool(value); }
Variant Result(short value) { return Variant::FromShort(value); }

HRESULT PutProperty(widget::CKinemoCtrl& control, DISPID id, const Arguments& a) {
    CKinemoStage& stage = control.Stage();
    switch (id) {
        case DISPID_AutoSize:
            stage.SetAutoSize(a.Bool(0));
            break;
        case DISPID_Width:
            stage.SetWidth(a.Short(0));
            break;
        case DISPID_Height:
            stage.SetHeight(a.Short(0));
            break;
        case DISPID_Fps:
            stage.SetFps(a.Short(0));
            break;
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
    return S_OK;
}

Variant GetProperty(widget::CKinemoCtrl& control, DISPID id) {
    const CKinemoStage& stage = control.Stage();
    switch (id) {
        case DISPID_AutoSize:
            return Result(stage.AutoSize());
        case DISPID_Width:
            return Result(stage.Width());
        case DISPID_Height:
            return Result(stage.Height());
        default:
            return Result(stage.Fps());
    }
}

Variant CallMethod(widget::CKinemoCtrl& control, DISPID id, const Arguments& a) {
    CKinemoStage& stage = control.Stage();
    switch (id) {
        case DISPID_UpdateStage:
            return Result(stage.UpdateStage());
        case DISPID_CreateSprite:
            return Result(stage.CreateSprite(a.text, a.Short(1), a.Short(2)));
        case DISPID_HitTest:
            return Result(stage.HitTest(a.Short(0), a.Short(1)));
        case DISPID_MoveSprite:
            return Result(stage.MoveSprite(a.Short(0), a.Short(1), a.Short(2), a.Short(3)));
        case DISPID_DeleteSprite:
            return Result(stage.DeleteSprite(a.Short(0)));
        case DISPID_CloneSprite:
            return Result(stage.CloneSprite(a.Short(0), a.Short(1), a.Short(2)));
        case DISPID_CollisionCheck:
            return Result(stage.CollisionCheck(a.Short(0), a.Short(1), a.Bool(2)));
        case DISPID_PasteSprite:
            return Result(stage.PasteSprite(a.Short(0), a.Short(1), a.Short(2), a.Short(3)));
        case DISPID_PlayMusicFile:
            control.PlayMusicFile(a.text);
            return {};
        case DISPID_PlaySoundFile:
            control.PlaySoundFile(a.text);
            return {};
        case DISPID_GetSpriteTotal:
            return Result(stage.GetSpriteTotal());
        case DISPID_DrawFullStage:
            return Result(stage.DrawFullStage());
        case DISPID_MoveBackground:
            return Result(stage.MoveBackground(a.Short(0), a.Short(1)));
        case DISPID_ScaleSprite:
            return Result(stage.ScaleSprite(a.Short(0), a.Short(1)));
        case DISPID_LoadBackground:
            return Result(stage.LoadBackground(a.text, a.Bool(1)));
        case DISPID_LoadScrollingBackground:
            return Result(stage.LoadScrollingBackground(a.text, a.Bool(1), a.Short(2), a.Short(3)));
        case DISPID_ZOrderSprite:
            return Result(stage.ZOrderSprite(a.Short(0), a.Short(1)));
        default:
            control.AboutBox();
            return {};
    }
}

}  // namespace

std::span<const MemberInfo> Members() { return kMembers; }

HRESULT FindMember(const char* name, DISPID* id) {
    if (!name || !id) return E_POINTER;
    for (const MemberInfo& m : kMembers) {
        if (strcasecmp(m.name, name) == 0) {
            *id = m.id;
            return S_OK;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT Invoke(widget::CKinemoCtrl& control, DISPID id, std::uint16_t flags, Variant* args,
               int argCount, Variant* result, int* argErr) {
    const MemberInfo* member = Lookup(id);
    if (!member) return DISP_E_MEMBERNOTFOUND;
    if (argCount < 0 || (argCount > 0 && !args)) return E_INVALIDARG;
    Arguments arguments;
    Variant value;
    if (member->isProperty && (flags & DISPATCH_PROPERTYPUT)) {
        if (argCount != 1) return DISP_E_BADPARAMCOUNT;
        const MemberInfo put{member->id, member->name, true, N, 1, {member->result}, {"value"}};
        if (HRESULT hr = Convert(put, args, argCount, &arguments, argErr); hr != S_OK) return hr;
        return PutProperty(control, id, arguments);
    }
    if (member->isProperty && (flags & DISPATCH_PROPERTYGET)) {
        if (argCount != 0) return DISP_E_BADPARAMCOUNT;
        value = GetProperty(control, id);
    } else if (!member->isProperty && (flags & DISPATCH_METHOD)) {
        if (argCount != member->paramCount) return DISP_E_BADPARAMCOUNT;
        if (HRESULT hr = Convert(*member, args, argCount, &arguments, argErr); hr != S_OK)
            return hr;
        value = CallMethod(control, id, arguments);
    } else {
        return DISP_E_MEMBERNOTFOUND;
    }
    if (result) *result = std::move(value);
    return S_OK;
}

}  // namespace kinemo::dispatch
