#include "assets/interface/Interface.h"

#include "assets/studio/Catalogue.h"
#include "assets/studio/Lettering.h"

namespace art {

void addInterface(Catalogue& catalogue) {
    catalogue.link("huakangfont.ttf", fontFile());
    catalogue.link("default.ttf", fontFile());
}

} // namespace art
