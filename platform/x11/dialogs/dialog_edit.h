#pragma once
// Internal: the standard edit, one line of text in a white field with a thin border.
#include <FL/Fl_Input.H>

#include <cstddef>
#include <cstdint>

namespace kronvel {

class DialogEdit : public Fl_Input {
  public:
    DialogEdit(int x, int y, int w, int h);

    // The user's typing and pasting stop at this many bytes of text; a character that does not
    // fit whole is refused. A text set by code may be longer.
    void LimitBytes(std::size_t bytes) { byteLimit = bytes; }

    int handle(int event) override;

  private:
    std::size_t byteLimit = SIZE_MAX; // none until the dialog sets one
};

} // namespace kronvel
