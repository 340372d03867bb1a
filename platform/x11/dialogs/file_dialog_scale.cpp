/*
 * Moves a chooser's widgets into a scaled face, which becomes the window's only child, and resizes
 * the window whenever the scale changes.
 */
#include "platform/x11/dialogs/file_dialog_scale.h"

#include "platform/x11/desktop/screen_room.h"

#include <FL/Fl.H>

namespace kronvel {

ChooserFace::ChooserFace(Fl_Window& chooser)
    : ScaledWindow(0, 0, chooser.w(), chooser.h()), chooser(chooser) {
    end();
    box(chooser.box()); // it shows the window's own face
    color(chooser.color());
    // The chooser's callbacks find it in the data of their widgets' window, which is this one.
    user_data(chooser.user_data());
    // Adding a widget to the face takes it out of the chooser, so child(0) is the next one each
    // time and the order is kept.
    while (chooser.children() > 0)
        add(chooser.child(0));
    chooser.resizable(nullptr);
    chooser.add(this);
    Fill(chooser);
    FitScreen();
}

void ChooserFace::Rescaled() {
    const int w = DesignW() * Scale(), h = DesignH() * Scale();
    ScreenRect place{chooser.x(), chooser.y(), w, h};
    // Once shown, the window is regrown with its frame counted in, and the frame's left and top
    // are then added back to place the inside.
    if (chooser.shown()) {
        const Frame frame = DialogFrame();
        const ScreenRect before =
            Framed({chooser.x(), chooser.y(), chooser.w(), chooser.h()}, frame);
        const ScreenRect after = Regrown(before, w + frame.Left + frame.Right,
                                         h + frame.Top + frame.Bottom, WorkAreaOf(before));
        place = {after.X + frame.Left, after.Y + frame.Top, w, h};
        chooser.size_range(w, h, w, h);
    }
    chooser.resize(place.X, place.Y, w, h);
    PlaceDesign(0, 0, DesignW(), DesignH());
}

} // namespace kronvel
