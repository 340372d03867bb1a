#include "platform/window_registry.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kronvel {
namespace {

struct Registry {
    std::mutex mutex; // PostMessage asks from other threads whether a handle is live
    std::unordered_map<HWND, Window*> objects;
    HWND next = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

int handlerDepth = 0;
bool halted = false;
std::vector<Window*> dueForRelease;

// Only once the outermost handler has returned: a window released from inside a modal loop
// would go while the handler that runs the loop still works on it.
void ReleaseDue() {
    while (handlerDepth == 0 && !dueForRelease.empty()) {
        Window* window = dueForRelease.front();
        dueForRelease.erase(dueForRelease.begin());
        delete window;
    }
}

} // namespace

HWND WindowRegistry::Register(Window& window) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    while (registry.next == 0 || registry.objects.contains(registry.next)) {
        ++registry.next;
    }
    const HWND handle = registry.next++;
    registry.objects[handle] = &window;
    return handle;
}

void WindowRegistry::Unregister(HWND handle) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.objects.erase(handle);
}

bool WindowRegistry::Exists(HWND handle) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.objects.contains(handle);
}

Window* WindowRegistry::Find(HWND handle) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.objects.find(handle);
    return found == registry.objects.end() ? nullptr : found->second;
}

void WindowRegistry::Deliver(Window& window, Message& message) {
    if (halted) {
        return;
    }
    ++handlerDepth;
    window.Dispatch(message);
    --handlerDepth;
    ReleaseDue();
}

void WindowRegistry::Deliver(HWND handle, Message& message) {
    if (Window* window = Find(handle)) {
        Deliver(*window, message);
    }
}

void WindowRegistry::Halt() {
    halted = true;
}

bool WindowRegistry::Halted() {
    return halted;
}

bool WindowRegistry::InHandler() {
    return handlerDepth > 0;
}

void WindowRegistry::ScheduleRelease(Window* window) {
    if (std::find(dueForRelease.begin(), dueForRelease.end(), window) == dueForRelease.end()) {
        dueForRelease.push_back(window);
    }
}

void WindowRegistry::Forget(Window* window) {
    std::erase(dueForRelease, window);
}

} // namespace kronvel
