/*
 * Lets the user drag the bar by its own surface: button down notes the grip point, moves shift the
 * window, and the release stores and saves the position.
 */
#include "ui/bar_window.h"

#include "ui/program_settings.h"

namespace kronvel {

void BarWindow::WMLButtonDown(Message& message) {
    Dragging = true;
    DragStartX = message.LParamLo();
    DragStartY = message.LParamHi();
    // A release outside the bar ends the drag too.
    SetCapture(HWindow);
}

void BarWindow::WMMouseMove(Message& message) {
    if (!Dragging)
        return;
    DragOriginX = Attr.X;
    DragOriginY = Attr.Y;
    DragPointerX = message.LParamLo();
    DragPointerY = message.LParamHi();
    // Pointer positions count from the bar's own corner. With the grip at 10 and the pointer at
    // 15, a bar at 100 goes to 105; the pointer then reads 10 again and moving stops here.
    if (DragPointerX == DragStartX && DragPointerY == DragStartY)
        return;
    // Positions are 16-bit and wrap around.
    Attr.X = int16_t(DragOriginX + DragPointerX - DragStartX);
    Attr.Y = int16_t(DragOriginY + DragPointerY - DragStartY);
    MoveWindow(HWindow, Attr.X, Attr.Y, BarWidth, BarHeight, true);
}

void BarWindow::WMLButtonUp(Message&) {
    Dragging = false;
    ReleaseCapture();
    ProgramSettings.WindowX = Attr.X;
    ProgramSettings.WindowY = Attr.Y;
    SaveSettings();
}

} // namespace kronvel
