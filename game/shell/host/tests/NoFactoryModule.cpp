// A module of the host's own contract version that serves no class: the loader must refuse it
// and close it again.
#include "kinemo/kinemo.h"

extern "C" KINEMO_EXPORT kinemo::HRESULT DllGetVersion(kinemo::KinemoVersion* version) {
    if (!version) return kinemo::E_POINTER;
    *version = kinemo::KINEMO_VERSION;
    return kinemo::S_OK;
}

extern "C" KINEMO_EXPORT kinemo::HRESULT DllGetClassObject(const kinemo::GUID*, const kinemo::GUID*,
                                                           void** object) {
    if (object) *object = nullptr;
    return kinemo::CLASS_E_CLASSNOTAVAILABLE;
}
