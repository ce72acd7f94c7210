/*
 * Overrides the name accessibility clients read for a window, through a COM object created and
 * released within the call.
 */
#include "win32/accessiblename.h"

#include <oleacc.h>

void SetAccessibleName(HWND Control, const std::wstring& Name) {
    IAccPropServices* Services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&Services)))) {
        return;
    }
    // CHILDID_SELF names the control itself, not an element inside it.
    Services->SetHwndPropStr(Control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             PROPID_ACC_NAME, Name.c_str());
    Services->Release();
}
