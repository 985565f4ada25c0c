/*
 * Fills the caller's catalogue: two font names both copied from fontFile(), then each group of
 * interface pictures, and the data files last.
 */
#include "assets/interface/Interface.h"

#include "assets/studio/Catalogue.h"
#include "assets/studio/Lettering.h"

namespace art {

void addInterface(Catalogue& catalogue) {
    catalogue.copy("huakangfont.ttf", fontFile());
    catalogue.copy("default.ttf", fontFile());
    addButtons(catalogue);
    addWindows(catalogue);
    addPanels(catalogue);
    addMarks(catalogue);
    addGuides(catalogue);
    addMainScreen(catalogue);
    addDataFiles(catalogue);
}

} // namespace art
