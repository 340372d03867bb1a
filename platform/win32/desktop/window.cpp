// The native side of window objects: real windows by handle, made, shown, placed and captured.
#include "platform/win32/desktop/window.h"

#include "platform/styles.h"
#include "platform/win32/desktop/bitmaps.h"
#include "platform/win32/desktop/bor_button.h"
#include "platform/win32/desktop/desktop_scale.h"
#include "platform/win32/desktop/top_level.h"
#include "platform/win32/system/text.h"
#include "platform/window.h"
#include "platform/window_registry.h"

#include <mutex>
#include <unordered_map>

namespace kronvel {
namespace {

struct Binding {
    ::HWND Native = nullptr;
    bool Owned = false; // made here, so destroyed here
};

// The multimedia system may be handed a native window from another thread's point of view.
struct Bindings {
    std::mutex mutex;
    std::unordered_map<HWND, Binding> byHandle;
    std::unordered_map<::HWND, HWND> byNative;
};

Bindings& TheBindings() {
    static Bindings bindings;
    return bindings;
}

void Bind(HWND window, ::HWND native, bool owned) {
    auto& bindings = TheBindings();
    std::lock_guard lock(bindings.mutex);
    bindings.byHandle[window] = {native, owned};
    bindings.byNative[native] = window;
}

Binding Unbind(HWND window) {
    auto& bindings = TheBindings();
    std::lock_guard lock(bindings.mutex);
    const auto found = bindings.byHandle.find(window);
    if (found == bindings.byHandle.end()) {
        return {};
    }
    const Binding binding = found->second;
    bindings.byHandle.erase(found);
    bindings.byNative.erase(binding.Native);
    return binding;
}

// The window stays hidden until Show, whatever its style says: the set-up runs first. Its scale
// is known once it exists, on its screen.
::HWND MakeTopLevel(Window& window) {
    const wchar_t* className = TopLevelClass(window);
    if (!className) {
        return nullptr;
    }
    const auto& a = window.Attr;
    ::HWND made =
        CreateWindowExW(a.ExStyle, className, Widen(a.Title).c_str(), a.Style & ~WS_VISIBLE, a.X,
                        a.Y, a.W, a.H, nullptr, nullptr, ModuleInstance(), nullptr);
    if (const int n = ScaleOf(made); made && n != 1) {
        const RECT place = DevicePlace(window, n);
        ::SetWindowPos(made, nullptr, 0, 0, place.right - place.left, place.bottom - place.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return made;
}

// A code-made button shows its pictures where they exist, as one of a dialog does with
// BBS_BITMAP.
::HWND MakeButton(const Window& window, ::HWND parent) {
    const auto& a = window.Attr;
    const uint32_t pictures = FindBitmap(uint16_t(a.Id + 1000)) ? BBS_BITMAP : 0;
    const RECT place = DevicePlace(window, ScaleOf(parent));
    return CreateWindowExW(
        a.ExStyle, BorButtonClass, Widen(a.Title).c_str(), a.Style | pictures, place.left,
        place.top, place.right - place.left, place.bottom - place.top, parent,
        reinterpret_cast<HMENU>(static_cast<uintptr_t>(a.Id)), ModuleInstance(), nullptr);
}

} // namespace

HINSTANCE ModuleInstance() {
    return GetModuleHandleW(nullptr);
}

::HWND NativeOf(HWND window) {
    auto& bindings = TheBindings();
    std::lock_guard lock(bindings.mutex);
    const auto found = bindings.byHandle.find(window);
    return found == bindings.byHandle.end() ? nullptr : found->second.Native;
}

HWND HandleOf(::HWND native) {
    auto& bindings = TheBindings();
    std::lock_guard lock(bindings.mutex);
    const auto found = bindings.byNative.find(native);
    return found == bindings.byNative.end() ? 0 : found->second;
}

void BindNative(HWND window, ::HWND native) {
    const Binding previous = Unbind(window);
    if (previous.Owned) {
        ::DestroyWindow(previous.Native);
    }
    if (native) {
        Bind(window, native, false);
    }
}

bool DeliverNative(::HWND native, UINT number, WPARAM wParam, LPARAM lParam) {
    Window* window = WindowRegistry::Find(HandleOf(native));
    if (!window) {
        return false;
    }
    Message message{window->HWindow, uint16_t(number), uint16_t(wParam), uint32_t(lParam)};
    if (number == WM_COMMAND) {
        // As the 16-bit system gave it: the control's handle low, the notification code high.
        message.LParam = MakeLong(HandleOf(reinterpret_cast<::HWND>(lParam)), HIWORD(wParam));
    }
    if (!WindowRegistry::Handles(*window, message)) {
        return false;
    }
    WindowRegistry::Deliver(*window, message);
    return true;
}

bool MakeNativeWindow(Window& window) {
    if (NativeOf(window.HWindow)) {
        return true;
    }
    ::HWND made = nullptr;
    if (!(window.Attr.Style & WS_CHILD)) {
        made = MakeTopLevel(window);
    } else if (window.ClassName() != "BorBtn") {
        return true; // a control object: its dialog's template makes the control
    } else if (::HWND parent = window.Parent ? NativeOf(window.Parent->HWindow) : nullptr) {
        made = MakeButton(window, parent);
    }
    if (!made) {
        return false;
    }
    Bind(window.HWindow, made, true);
    return true;
}

void DestroyNativeWindow(HWND window) {
    // Unbound first: what the destruction sends reaches no object that is going.
    const Binding binding = Unbind(window);
    if (binding.Owned) {
        ::DestroyWindow(binding.Native);
    }
}

void ShowNativeWindow(HWND window) {
    if (::HWND native = NativeOf(window)) {
        // The first show of the program takes the show mode it was started with.
        ::ShowWindow(native, SW_SHOWNORMAL);
    }
}

void PlaceNativeWindow(Window& window, bool repaint) {
    if (::HWND native = NativeOf(window.HWindow)) {
        const RECT place = DevicePlace(window, ScaleOf(native));
        ::MoveWindow(native, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, repaint);
    }
}

void SetCapture(HWND window) {
    if (::HWND native = NativeOf(window)) {
        ::SetCapture(native);
    }
}

void ReleaseCapture() {
    ::ReleaseCapture();
}

HWND GetCapture() {
    return HandleOf(::GetCapture());
}

} // namespace kronvel
