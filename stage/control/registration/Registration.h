#pragma once
// Self-registration of the module: the type library, the control class and the property page
// class in the per-user registry file.

#include <string>

#include "kinemo/kinemo.h"

namespace kinemo::registration {

// S_OK, SELFREG_E_TYPELIB or SELFREG_E_CLASS (also when there is no registry file to write:
// neither XDG_DATA_HOME nor HOME is set).
HRESULT RegisterServer(const std::string& modulePath);
// RegisterServer, but only when the registry names no existing module for the control class;
// S_FALSE when nothing had to be written or there is no registry file.
HRESULT RegisterIfUnregistered(const std::string& modulePath);
HRESULT UnregisterServer();

}  // namespace kinemo::registration
