#include "assets/cards/Cards.h"

#include "assets/cards/CardFace.h"
#include "assets/studio/Catalogue.h"

#include <algorithm>

namespace art {
namespace {

constexpr Size kHead{108, 108};
// A lord's bust stands beside its button, centred on the button's middle, on rows 255 apart.
constexpr Size kLordHead{240, 240};
// The heads are split over three sheets of about the same size.
constexpr std::array kHeadSheets{"head.plist", "head1.plist", "head2.plist"};

std::string sheetFor(std::size_t index, std::size_t count) {
    return kHeadSheets.at(index * kHeadSheets.size() / std::max<std::size_t>(count, 1));
}

} // namespace

void addCards(Catalogue& catalogue) {
    const std::vector<CardLook> cards = readCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const CardLook& card = cards[i];
        const std::string number = std::to_string(card.id);
        catalogue.frame(sheetFor(i, cards.size()), number + "_head.png", kHead,
                        [card](Canvas& canvas) { cardHead(canvas, card); });
        catalogue.picture(number + "_hero.png", heroSize(card), [card](Canvas& canvas) { cardHero(canvas, card); });
    }
    // The lords of the first choice: Liu Bei, Sun Quan and Cao Cao.
    const std::array<std::pair<const char*, int>, 3> lords{{{"liubei", 1}, {"sunquan", 4}, {"caocao", 7}}};
    for (const auto& [name, id] : lords) {
        const auto card = std::ranges::find(cards, id, &CardLook::id);
        if (card == cards.end())
            continue;
        const CardLook& lord = *card;
        catalogue.picture(std::string("hr_") + name + "_head.png", kLordHead,
                          [lord](Canvas& canvas) { lordPortrait(canvas, lord); });
        catalogue.picture(std::string("hr_") + name + ".png", heroSize(lord),
                          [lord](Canvas& canvas) { cardHero(canvas, lord); });
    }
}

} // namespace art
