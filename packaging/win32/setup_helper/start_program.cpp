#include "packaging/win32/setup_helper/start_program.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <exdisp.h>
#include <shldisp.h>
#include <shlobj.h>

namespace kronvel {
namespace {

bool HasAdministratorRights() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return false;
    }
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool elevated =
        GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) &&
        elevation.TokenIsElevated;
    CloseHandle(token);
    return elevated;
}

// Releases a COM interface when it goes.
template <typename Interface> struct Held {
    Interface* Pointer = nullptr;
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (Pointer) {
            Pointer->Release();
        }
    }
    Interface** operator&() { return &Pointer; }
    Interface* operator->() const { return Pointer; }
};

struct Text {
    VARIANT Value{};
    explicit Text(const std::wstring& text) {
        Value.vt = VT_BSTR;
        Value.bstrVal = SysAllocString(text.c_str());
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { VariantClear(&Value); }
};

// The desktop's own shell, which runs with the rights of the user who is logged on, asked to
// start the program: from the shell window of the desktop, through its view, to the shell
// object that the view's scripts use.
HRESULT StartThroughDesktop(const std::wstring& program, const std::wstring& folder) {
    Held<IShellWindows> windows;
    HRESULT result =
        CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(&windows));
    if (FAILED(result)) {
        return result;
    }
    VARIANT desktop{};
    desktop.vt = VT_I4;
    desktop.lVal = CSIDL_DESKTOP;
    VARIANT none{};
    long window = 0;
    Held<IDispatch> found;
    result =
        windows->FindWindowSW(&desktop, &none, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, &found);
    if (result != S_OK) {
        return FAILED(result) ? result : E_FAIL;
    }
    Held<IServiceProvider> services;
    Held<IShellBrowser> browser;
    Held<IShellView> view;
    Held<IDispatch> background;
    Held<IShellFolderViewDual> folderView;
    Held<IDispatch> application;
    Held<IShellDispatch2> shell;
    if (FAILED(result = found->QueryInterface(IID_PPV_ARGS(&services))) ||
        FAILED(result = services->QueryService(SID_STopLevelBrowser, IID_PPV_ARGS(&browser))) ||
        FAILED(result = browser->QueryActiveShellView(&view)) ||
        FAILED(result = view->GetItemObject(SVGIO_BACKGROUND, IID_PPV_ARGS(&background))) ||
        FAILED(result = background->QueryInterface(IID_PPV_ARGS(&folderView))) ||
        FAILED(result = folderView->get_Application(&application)) ||
        FAILED(result = application->QueryInterface(IID_PPV_ARGS(&shell)))) {
        return result;
    }
    const Text arguments(L""), in(folder), verb(L"");
    VARIANT show{};
    show.vt = VT_I4;
    show.lVal = SW_SHOWNORMAL;
    BSTR file = SysAllocString(program.c_str());
    result = shell->ShellExecute(file, arguments.Value, in.Value, verb.Value, show);
    SysFreeString(file);
    return result;
}

DWORD StartDirectly(const std::wstring& program, const std::wstring& folder) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &started)) {
        return GetLastError();
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return ERROR_SUCCESS;
}

} // namespace

unsigned long StartProgram(const std::wstring& program, const std::wstring& folder) {
    // Without a shell to hand it to, the program starts with the installer's own rights.
    if (HasAdministratorRights() && SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        const HRESULT result = StartThroughDesktop(program, folder);
        CoUninitialize();
        if (SUCCEEDED(result)) {
            return ERROR_SUCCESS;
        }
    }
    return StartDirectly(program, folder);
}

} // namespace kronvel
