// The handle registry: each window object's handle, its widget and the maker of its widget.
#include "platform/native_message_queue.h"
#include "platform/native_window.h"
#include "platform/styles.h"

#include <FL/Fl.H>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kronvel {
namespace {

struct Slot {
    Window* object = nullptr;
    Fl_Widget* widget = nullptr;
    NativeMaker maker;
};

struct Registry {
    std::mutex mutex; // PostMessage asks from other threads whether a handle is live
    std::unordered_map<HWND, Slot> slots;
    HWND next = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

Slot* FindSlot(HWND handle) {
    auto& registry = TheRegistry();
    const auto found = registry.slots.find(handle);
    return found == registry.slots.end() ? nullptr : &found->second;
}

int handlerDepth = 0;
std::vector<Window*> dueForRelease;

void ReleaseDue() {
    while (!dueForRelease.empty()) {
        Window* window = dueForRelease.front();
        dueForRelease.erase(dueForRelease.begin());
        delete window;
    }
}

} // namespace

HWND NativeWindows::Register(Window& window) {
    WatchPostedMessages();
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    while (registry.next == 0 || registry.slots.contains(registry.next)) {
        ++registry.next;
    }
    const HWND handle = registry.next++;
    registry.slots[handle].object = &window;
    return handle;
}

void NativeWindows::Unregister(HWND handle) {
    auto& registry = TheRegistry();
    Fl_Widget* widget = nullptr;
    {
        std::lock_guard lock(registry.mutex);
        if (Slot* slot = FindSlot(handle)) {
            widget = slot->widget;
        }
        registry.slots.erase(handle);
    }
    if (widget) {
        Fl::delete_widget(widget);
    }
}

bool NativeWindows::Exists(HWND handle) {
    std::lock_guard lock(TheRegistry().mutex);
    return FindSlot(handle) != nullptr;
}

Window* NativeWindows::Find(HWND handle) {
    std::lock_guard lock(TheRegistry().mutex);
    const Slot* slot = FindSlot(handle);
    return slot ? slot->object : nullptr;
}

void NativeWindows::SetMaker(Window& window, NativeMaker maker) {
    std::lock_guard lock(TheRegistry().mutex);
    if (Slot* slot = FindSlot(window.HWindow)) {
        slot->maker = std::move(maker);
    }
}

Fl_Widget* NativeWindows::Widget(HWND handle) {
    std::lock_guard lock(TheRegistry().mutex);
    const Slot* slot = FindSlot(handle);
    return slot ? slot->widget : nullptr;
}

void NativeWindows::SetWidget(Window& window, Fl_Widget* widget) {
    std::lock_guard lock(TheRegistry().mutex);
    if (Slot* slot = FindSlot(window.HWindow)) {
        slot->widget = widget;
    }
}

bool NativeWindows::CreateTree(Window& window) {
    NativeMaker maker;
    {
        std::lock_guard lock(TheRegistry().mutex);
        maker = FindSlot(window.HWindow)->maker;
    }
    if (!Widget(window.HWindow)) {
        Fl_Widget* widget = nullptr;
        if (maker) {
            widget = maker(window);
        } else if (!(window.Attr.Style & WS_CHILD)) {
            widget = new NativeTopLevel(window);
        }
        if (!widget && (maker || !(window.Attr.Style & WS_CHILD))) {
            return false;
        }
        SetWidget(window, widget);
    }
    Fl_Group* group = Widget(window.HWindow) ? Widget(window.HWindow)->as_group() : nullptr;
    Fl_Group* outer = Fl_Group::current();
    Fl_Group::current(group);
    bool made = true;
    for (const auto& child : window.children) {
        made = made && CreateTree(*child);
    }
    Fl_Group::current(outer);
    if (made) {
        window.Prepare();
    }
    return made;
}

void NativeWindows::Deliver(Window& window, Message& message) {
    ++handlerDepth;
    window.Dispatch(message);
    --handlerDepth;
    ReleaseDue();
}

void NativeWindows::Deliver(HWND handle, Message& message) {
    if (Window* window = Find(handle)) {
        Deliver(*window, message);
    }
}

bool NativeWindows::InHandler() {
    return handlerDepth > 0;
}

void NativeWindows::ScheduleRelease(Window* window) {
    if (std::find(dueForRelease.begin(), dueForRelease.end(), window) == dueForRelease.end()) {
        dueForRelease.push_back(window);
    }
}

void NativeWindows::Forget(Window* window) {
    std::erase(dueForRelease, window);
}

} // namespace kronvel
