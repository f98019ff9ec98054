#pragma once
// The dispatch table of _DKinemo: every member's DISPID, name, kind, parameter types and result
// type, the name lookup, and Invoke on a control window.

#include <span>

#include "kinemo/kinemo.h"

namespace kinemo::widget {
class CKinemoCtrl;
}

namespace kinemo::dispatch {

std::span<const MemberInfo> Members();
HRESULT FindMember(const char* name, DISPID* id);
HRESULT Invoke(widget::CKinemoCtrl& control, DISPID id, std::uint16_t flags, Variant* args,
               int argCount, Variant* result, int* argErr);

}  // namespace kinemo::dispatch
