#pragma once
// Internal: the desktop's scale N under X11, from Xft.dpi in the X server's resource database
// (the root window's RESOURCE_MANAGER), and those that follow it while the program runs.
namespace kronvel {

// N as the desktop sets it now: Xft.dpi / 96 as a whole factor; 1 without Xft.dpi. The first
// call, which needs the display open, starts watching the database for changes.
int DesktopScale();

// Hears of every change of N for as long as it lives.
class ScaleFollower {
  public:
    ScaleFollower(const ScaleFollower&) = delete;
    ScaleFollower& operator=(const ScaleFollower&) = delete;
    // N changed to `scale`.
    virtual void ScaleChanged(int scale) = 0;

  protected:
    ScaleFollower();
    virtual ~ScaleFollower();
};

} // namespace kronvel
