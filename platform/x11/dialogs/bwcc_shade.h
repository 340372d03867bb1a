#pragma once
// Internal: the "BorShade" decorations: an engraved group box with its caption, and engraved
// horizontal and vertical divider lines. They draw only their lines, over the dialog's face.
#include <FL/Fl_Widget.H>

namespace kronvel {

class BwccShade : public Fl_Widget {
  public:
    enum class Kind { GroupBox, HorizontalDivider, VerticalDivider };

    BwccShade(int x, int y, int w, int h, const char* text, Kind kind);

  protected:
    void draw() override;

  private:
    Kind kind;
};

} // namespace kronvel
