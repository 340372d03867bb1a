#pragma once
// An application and a plain window object for the desktop tests of every backend, each told
// whether it agrees to close.
#include "platform/application.h"
#include "platform/window.h"

namespace kronvel::test {

class TestApp : public Application {
  public:
    TestApp() : Application("Kronvel") {}
    bool CanClose() override { return mayClose; }
    bool mayClose = true;

  protected:
    void InitMainWindow() override {}
};

class Probe : public Window {
  public:
    explicit Probe(Window* parent = nullptr, bool* destroyed = nullptr)
        : Window(parent, "probe"), destroyed(destroyed) {}
    ~Probe() override {
        if (destroyed) {
            *destroyed = true;
        }
    }
    bool CanClose() override { return mayClose; }
    bool mayClose = true;

  private:
    bool* destroyed;
};

} // namespace kronvel::test
