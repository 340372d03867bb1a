#pragma once
// Internal: a window's backing store, an X pixmap that FLTK draws into.
#include <FL/Fl_Device.H>
#include <FL/x.H>

namespace kronvel {

class Surface {
  public:
    Surface() = default;
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Makes the store w x h, keeping what it held where the sizes overlap; new parts are white.
    void Resize(int w, int h);
    int Width() const { return width; }
    int Height() const { return height; }

    // FLTK's drawing goes into the store between Begin and End, with no clip.
    void Begin();
    void End();
    // Copies the store to where FLTK draws now, at (0, 0).
    void CopyOut() const;
    // The same, each pixel an N x N block of its colour.
    void CopyOutEnlarged(int scale) const;

  private:
    Fl_Offscreen pixmap = 0;
    int width = 0;
    int height = 0;
    ::Window savedWindow = 0;
    GC savedContext = nullptr;
    Fl_Surface_Device* savedDevice = nullptr;
};

} // namespace kronvel
