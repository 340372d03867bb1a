#pragma once
// The application object: its main window is the bar.
#include "platform/application.h"

namespace kronvel {

inline constexpr std::string_view AppName = "Kronvel";

class BarApp : public Application {
  public:
    BarApp() : Application(AppName) {}

  protected:
    void InitMainWindow() override { CreateBar(); }

  private:
    void CreateBar();
};

} // namespace kronvel
