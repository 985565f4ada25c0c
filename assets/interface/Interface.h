#pragma once

namespace art {

class Catalogue;

/// The pictures of the menus and dialogs, the fonts and the data files.
void addInterface(Catalogue& catalogue);

} // namespace art
