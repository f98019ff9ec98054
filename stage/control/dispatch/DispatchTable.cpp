/*
 * Carries calls made by id to member functions of the control window and its stage. Invoke finds
 * the member's entry, checks the argument count, has Convert turn the Variants into typed
 * Arguments, and hands them to one of three switches: property put, property get or method call.
 * The switches are generated from KINEMO_MEMBERS, so their cases follow that list, and Call
 * compares each function's type with its entry at compile time.
 */
#include "dispatch/DispatchTable.h"

#include <strings.h>

#include <cstring>
#include <tuple>
#include <utility>

#include "widget/KinemoCtrl.h"

namespace kinemo::dispatch {

namespace {

const MemberInfo* Lookup(DISPID id) {
    for (const MemberInfo& m : kMemberTable)
        if (m.id == id) return &m;
    return nullptr;
}

// Arguments in declaration order, converted to the member's parameter types.
struct Arguments {
    // Indexed by parameter position, so a numeric parameter must be among a member's first four.
    std::int16_t numbers[4] = {};
    std::string text;  // the one string parameter of the members that have one

    short Short(int i) const { return numbers[i]; }
    bool Bool(int i) const { return numbers[i] != 0; }
};

// The caller must already have checked that argCount equals member.paramCount, since the indexing
// into args relies on it.
HRESULT Convert(const MemberInfo& member, Variant* args, int argCount, Arguments* out,
                int* argErr) {
    for (int i = 0; i < member.paramCount; ++i) {
        // Arguments arrive last first: with three, parameter 0 is args[2] and parameter 2 is
        // args[0]. argErr reports this index into args, not the parameter's position.
        const int automationIndex = argCount - 1 - i;
        const Variant& arg = args[automationIndex];
        // Short and Bool are accepted for each other, but a string matches only a string. For a
        // Bool parameter a nonzero value is stored as -1, so 5 becomes -1.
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

// Argument i of a, as the C++ parameter type T of the member function.
template <class T>
T Argument(const Arguments& a, int i) {
    if constexpr (std::is_same_v<T, bool>)
        return a.Bool(i);
    else if constexpr (std::is_same_v<T, short>)
        return a.Short(i);
    else
        return a.text;
}

// The C++ return type picks the overload, and with it the Variant's type.
Variant ResultOf(bool value) { return Variant::FromBool(value); }
Variant ResultOf(short value) { return Variant::FromShort(value); }

// Calls function on target with the converted arguments. The member function must have exactly
// the C++ shape of the member's entry in KINEMO_MEMBERS (the stage's may be const).
template <class Signature, class Target, class Function>
Variant Call(Target& target, Function function, const Arguments& a) {
    using Shape = MemberFunction<std::remove_const_t<Target>, Signature>;
    // Without this check a function taking int, say, would accept a short and compile unnoticed.
    static_assert(std::is_same_v<Function, typename Shape::type> ||
                      std::is_same_v<Function, typename Shape::constType>,
                  "the member function does not have the shape of the member list's entry");
    // The null pointer is never followed; it only lets the compiler deduce the return type R and
    // the parameters P from Signature. The index sequence pairs each P with its position, so
    // void(short, bool) passes numbers[0] as a short and numbers[1] as a bool.
    return [&]<class R, class... P>(R (*)(P...)) {
        return [&]<std::size_t... I>(std::index_sequence<I...>)->Variant {
            if constexpr (std::is_void_v<R>) {
                (target.*function)(Argument<P>(a, static_cast<int>(I))...);
                return {};
            } else {
                return ResultOf((target.*function)(Argument<P>(a, static_cast<int>(I))...));
            }
        }
        (std::index_sequence_for<P...>{});
    }(static_cast<Signature*>(nullptr));
}

// The control's window serves the methods that are its own (sound, the about box); the stage
// serves every other member under the same name.
template <DISPID Id>
constexpr bool ServedByWindow =
    Id == DISPID_PlayMusicFile || Id == DISPID_PlaySoundFile || Id == DISPID_AboutBox;

// Chosen at compile time, so that &ServerOf<Id>::name in CallMethod is looked up in the class that
// serves the member.
template <DISPID Id>
using ServerOf = std::conditional_t<ServedByWindow<Id>, widget::CKinemoCtrl, CKinemoStage>;

template <DISPID Id>
ServerOf<Id>& Server(widget::CKinemoCtrl& control) {
    if constexpr (ServedByWindow<Id>)
        return control;
    else
        return control.Stage();
}

// KINEMO_MEMBERS takes one macro for properties and one for methods; this one drops the half a
// switch does not handle.
#define KINEMO_IGNORE(...)

// An entry named Fps becomes case DISPID_Fps, which calls SetFps on the stage with argument 0.
HRESULT PutProperty(widget::CKinemoCtrl& control, DISPID id, const Arguments& a) {
    CKinemoStage& stage = control.Stage();
    switch (id) {
#define KINEMO_PUT(name, number, type)                        \
    case DISPID_##name:                                       \
        Call<void(type)>(stage, &CKinemoStage::Set##name, a); \
        return S_OK;
        KINEMO_MEMBERS(KINEMO_PUT, KINEMO_IGNORE)
#undef KINEMO_PUT
    }
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT GetProperty(widget::CKinemoCtrl& control, DISPID id, Variant* value) {
    // The const reference makes a getter that is not const fail to compile.
    const CKinemoStage& stage = control.Stage();
    switch (id) {
#define KINEMO_GET(name, number, type)                         \
    case DISPID_##name:                                        \
        *value = Call<type()>(stage, &CKinemoStage::name, {}); \
        return S_OK;
        KINEMO_MEMBERS(KINEMO_GET, KINEMO_IGNORE)
#undef KINEMO_GET
    }
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CallMethod(widget::CKinemoCtrl& control, DISPID id, const Arguments& a, Variant* value) {
    switch (id) {
#define KINEMO_CALL(name, number, signature, names)                                             \
    case DISPID_##name:                                                                         \
        *value =                                                                                \
            Call<signature>(Server<DISPID_##name>(control), &ServerOf<DISPID_##name>::name, a); \
        return S_OK;
        KINEMO_MEMBERS(KINEMO_IGNORE, KINEMO_CALL)
#undef KINEMO_CALL
    }
    return DISP_E_MEMBERNOTFOUND;
}

#undef KINEMO_IGNORE

}  // namespace

std::span<const MemberInfo> Members() { return kMemberTable; }

HRESULT FindMember(const char* name, DISPID* id) {
    if (!name || !id) return E_POINTER;
    for (const MemberInfo& m : kMemberTable) {
        // Case is ignored, so "fps" finds "Fps". When nothing matches, id is left untouched.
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
    // Stays in force when the flags ask for something the member does not serve, such as a method
    // called with DISPATCH_PROPERTYGET alone.
    HRESULT hr = DISP_E_MEMBERNOTFOUND;
    // Put is tested first, so flags holding both put and get write the property.
    if (member->isProperty && (flags & DISPATCH_PROPERTYPUT)) {
        if (argCount != 1) return DISP_E_BADPARAMCOUNT;
        // Describes the put as a member with one parameter of the property's own type, so Convert
        // can treat the new value like a method's argument.
        const MemberInfo put{member->id, member->name,     true,     VarType::Empty,
                             1,          {member->result}, {"value"}};
        if (hr = Convert(put, args, argCount, &arguments, argErr); hr != S_OK) return hr;
        return PutProperty(control, id, arguments);
    }
    if (member->isProperty && (flags & DISPATCH_PROPERTYGET)) {
        if (argCount != 0) return DISP_E_BADPARAMCOUNT;
        hr = GetProperty(control, id, &value);
    } else if (!member->isProperty && (flags & DISPATCH_METHOD)) {
        if (argCount != member->paramCount) return DISP_E_BADPARAMCOUNT;
        if (hr = Convert(*member, args, argCount, &arguments, argErr); hr != S_OK) return hr;
        hr = CallMethod(control, id, arguments, &value);
    }
    // result may be null, and it is left alone on failure.
    if (hr == S_OK && result) *result = std::move(value);
    return hr;
}

}  // namespace kinemo::dispatch
