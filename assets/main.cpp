/*
 * Builds one group of assets per run: the first argument picks a function that fills a catalogue,
 * and the second names the folder the catalogue is then written to.
 */
#include "assets/battle/Battle.h"
#include "assets/cards/Cards.h"
#include "assets/interface/Interface.h"
#include "assets/scenery/Scenery.h"
#include "assets/sound/Sound.h"
#include "assets/studio/Catalogue.h"

#include <exception>
#include <iostream>
#include <map>

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(art::Catalogue&)> groups = {
        {"interface", art::addInterface}, {"cards", art::addCards}, {"scenery", art::addScenery},
        {"battle", art::addBattle},       {"sound", art::addSound},
    };
    // The count is tested first, so argv[1] is read only when it exists; past this check groups.at
    // cannot fail.
    if (argc != 3 || !groups.contains(argv[1])) {
        std::cerr << "usage: make_assets GROUP FOLDER\ngroups:";
        for (const auto& group : groups)
            std::cerr << ' ' << group.first;
        std::cerr << '\n';
        return 2;
    }
    try {
        art::Catalogue catalogue;
        groups.at(argv[1])(catalogue);
        catalogue.write(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "make_assets: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
