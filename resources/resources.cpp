/*
 * Gathers the two dialog templates, the bitmaps and the icon's identifier into one table, built on
 * the first call and shared by later ones.
 */
#include "resources/resources.h"

#include "resources/bitmaps.h"
#include "resources/dialog_templates.h"

namespace kronvel {

const ResourceTable& KronvelResources() {
    static const DialogTemplate dialogs[] = {SetupTemplate, AboutTemplate};
    static const ResourceTable table = {dialogs, KronvelBitmaps, IconBitmapId};
    return table;
}

} // namespace kronvel
