#pragma once
// The dispatch table of _DKinemo: the contract's member table (kMemberTable, made from
// KINEMO_MEMBERS), the name lookup, and Invoke on a control window. A DISPID outside the table,
// or a member called in a way it does not serve, gives DISP_E_MEMBERNOTFOUND.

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
