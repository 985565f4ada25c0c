#pragma once

namespace art {

class Catalogue;

/// The pictures of the menus and dialogs, the fonts and the data files.
void addInterface(Catalogue& catalogue);

void addButtons(Catalogue& catalogue);
void addWindows(Catalogue& catalogue);
void addPanels(Catalogue& catalogue);
void addMarks(Catalogue& catalogue);
void addGuides(Catalogue& catalogue);
void addMainScreen(Catalogue& catalogue);
void addDataFiles(Catalogue& catalogue);

} // namespace art
