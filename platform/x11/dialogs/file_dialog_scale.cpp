#include "platform/x11/dialogs/file_dialog_scale.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser_.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Menu_.H>

namespace kronvel {
namespace {

// The size of the text a widget shows beside its label; 0 for none.
Fl_Fontsize TextSize(Fl_Widget& widget) {
    if (auto* input = dynamic_cast<Fl_Input_*>(&widget))
        return input->textsize();
    if (auto* browser = dynamic_cast<Fl_Browser_*>(&widget))
        return browser->textsize();
    if (auto* menu = dynamic_cast<Fl_Menu_*>(&widget))
        return menu->textsize();
    return 0;
}

void SetTextSize(Fl_Widget& widget, Fl_Fontsize size) {
    if (auto* files = dynamic_cast<Fl_File_Browser*>(&widget))
        files->textsize(size); // the icons follow the text
    else if (auto* input = dynamic_cast<Fl_Input_*>(&widget))
        input->textsize(size);
    else if (auto* browser = dynamic_cast<Fl_Browser_*>(&widget))
        browser->textsize(size);
    else if (auto* menu = dynamic_cast<Fl_Menu_*>(&widget))
        menu->textsize(size);
}

} // namespace

ChooserScale::ChooserScale(Fl_Window& window)
    : window(window), designW(window.w()), designH(window.h()) {
    std::vector<Fl_Group*> groups{&window};
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (int i = 0; i < groups[g]->children(); ++i) {
            Fl_Widget& widget = *groups[g]->child(i);
            parts.push_back({&widget, widget.x(), widget.y(), widget.w(), widget.h(),
                             widget.labelsize(), TextSize(widget)});
            if (Fl_Group* inner = widget.as_group())
                groups.push_back(inner);
        }
    Apply(DesktopScale());
}

void ChooserScale::ScaleChanged(int scale) {
    Apply(scale);
    window.redraw();
}

// The window's top-left corner stays; inside it every place is from the window's corner, so
// each is N times the design's.
void ChooserScale::Apply(int scale) {
    const int w = designW * scale, h = designH * scale;
    if (window.shown())
        window.size_range(w, h, w, h);
    window.resize(window.x(), window.y(), w, h);
    for (const Part& part : parts) {
        part.Widget->resize(part.X * scale, part.Y * scale, part.W * scale, part.H * scale);
        part.Widget->labelsize(part.Label * scale);
        if (part.Text)
            SetTextSize(*part.Widget, part.Text * scale);
        if (auto* browser = dynamic_cast<Fl_Browser_*>(part.Widget))
            browser->scrollbar_size(Fl::scrollbar_size() * scale);
    }
    window.init_sizes();
    for (const Part& part : parts)
        if (Fl_Group* group = part.Widget->as_group())
            group->init_sizes();
}

} // namespace kronvel
