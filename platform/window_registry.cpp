/*
 * Maps window handles to live objects, carries messages to them and delays their deletion while
 * handlers run. Deliver counts how deeply handlers are nested; windows scheduled meanwhile wait in
 * a queue that is emptied when the count is back at zero. The mutex covers the handle table alone,
 * not the count, the halt flag or the queue.
 */
#include "platform/window_registry.h"

#include "platform/handle_table.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace kronvel {
namespace {

struct Registry {
    std::mutex mutex; // PostMessage asks from other threads whether a handle is live
    HandleTable<Window*> objects;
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
        // Taken off the queue before the delete, since the destructor calls Forget and may itself
        // change the queue.
        dueForRelease.erase(dueForRelease.begin());
        delete window;
    }
}

} // namespace

HWND WindowRegistry::Register(Window& window) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.objects.Add(&window);
}

void WindowRegistry::Unregister(HWND handle) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.objects.Remove(handle);
}

bool WindowRegistry::Exists(HWND handle) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.objects.Find(handle) != nullptr;
}

Window* WindowRegistry::Find(HWND handle) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    Window** found = registry.objects.Find(handle);
    // The lock covers the lookup only; it does not keep the object alive once the pointer is
    // returned.
    return found ? *found : nullptr;
}

void WindowRegistry::Deliver(Window& window, Message& message) {
    if (halted) {
        return;
    }
    // A handler that runs a modal loop takes the count from 1 to 2 for each message inside; back
    // at 1 nothing is released, only at 0.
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
    // Two close requests within one handler must queue the window once, or it would be deleted
    // twice.
    if (std::find(dueForRelease.begin(), dueForRelease.end(), window) == dueForRelease.end()) {
        dueForRelease.push_back(window);
    }
}

void WindowRegistry::Forget(Window* window) {
    std::erase(dueForRelease, window);
}

} // namespace kronvel
