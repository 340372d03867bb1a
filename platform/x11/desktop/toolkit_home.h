#pragma once
// Internal: where FLTK keeps its preferences. FLTK 1.3 keeps a user's in .fltk/fltk.org/ under
// HOME, named as it opens them (its options at their first reading, the file chooser's with the
// first chooser); the program has them in kronvel/.fltk/fltk.org/ under the XDG config directory
// instead ($XDG_CONFIG_HOME, else ~/.config), where a desktop program keeps its settings.
#include <string>

namespace kronvel {

// While it lives, and until Leave, HOME names that home, for FLTK to open its preferences in.
class ToolkitHome {
  public:
    ToolkitHome();
    ~ToolkitHome() { Leave(); }
    ToolkitHome(const ToolkitHome&) = delete;
    ToolkitHome& operator=(const ToolkitHome&) = delete;
    // HOME is the user's again.
    void Leave();
    // HOME as the user has it, and as it was named meanwhile (empty: it was not).
    const std::string& Users() const { return user; }
    const std::string& Named() const { return named; }

  private:
    std::string user;
    std::string named;
    bool away = false; // HOME names the other
};

// FLTK reads its options, once, from there.
void ReadToolkitOptions();

} // namespace kronvel
