// A module that says it is Kinemo 2.0.0.0: a later contract than the host was built with.
#include "kinemo/kinemo.h"

extern "C" KINEMO_EXPORT kinemo::HRESULT DllGetVersion(kinemo::KinemoVersion* version) {
    if (!version) return kinemo::E_POINTER;
    *version = {2, 0, 0, 0};
    return kinemo::S_OK;
}
