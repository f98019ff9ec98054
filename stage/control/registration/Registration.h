#pragma once
// Self-registration of the module: the type library, the control class and the property page
// class in the per-user registry file.

#include <string>

#include "kinemo/kinemo.h"

namespace kinemo::registration {

// S_OK, SELFREG_E_TYPELIB or SELFREG_E_CLASS.
HRESULT RegisterServer(const std::string& modulePath);
HRESULT UnregisterServer();

}  // namespace kinemo::registration
