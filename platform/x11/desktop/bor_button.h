#pragma once
// Internal: the "BorBtn" push button, our own light-grey 3-D face with a black outline; the
// default button wears a second, inner ring and takes Enter. With pictures it shows them instead
// (normal, pressed while held down, focused while it has the keyboard) at their size. Used for
// code-made buttons, message boxes and the push buttons of dialogs.
#include <FL/Fl_Button.H>
#include <FL/Fl_Image.H>

namespace kronvel {

class BorButton : public Fl_Button {
  public:
    BorButton(int x, int y, int w, int h, const char* label);

    void SetDefault(bool isDefault);
    bool IsDefault() const { return isDefault; }
    // The button takes the normal picture's size; a missing pressed or focused picture is the
    // normal one. A missing normal picture leaves the drawn face.
    void SetPictures(Fl_Image* normal, Fl_Image* pressed, Fl_Image* focused);

    int handle(int event) override;

  protected:
    void draw() override;

  private:
    void DrawFace(bool down);

    bool isDefault = false;
    Fl_Image* normal = nullptr;
    Fl_Image* pressed = nullptr;
    Fl_Image* focused = nullptr;
};

} // namespace kronvel
