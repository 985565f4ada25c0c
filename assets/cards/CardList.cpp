/*
 * Loads the card list from JSON and then works out how far along its line of evolution a card
 * stands.
 */
#include "assets/cards/CardList.h"

#include <json/json.h>

#include <fstream>
#include <map>
#include <stdexcept>

namespace art {
namespace {

Element elementNamed(const std::string& name) {
    static const std::map<std::string, Element> kNames{{"water", Element::Water},
                                                       {"fire", Element::Fire},
                                                       {"wood", Element::Wood},
                                                       {"light", Element::Light},
                                                       {"dark", Element::Dark}};
    const auto found = kNames.find(name);
    if (found == kNames.end())
        throw std::runtime_error("a card has the unknown element " + name);
    return found->second;
}

} // namespace

std::vector<CardLook> readCards() {
    std::ifstream file(SG_CONTENT "/cards.json");
    Json::Value root;
    Json::CharReaderBuilder reader;
    std::string errors;
    // A missing file ends here too: the stream yields nothing to parse.
    if (!Json::parseFromStream(reader, file, &root, &errors) || !root.isArray())
        throw std::runtime_error("cannot read the card list: " + errors);
    std::vector<CardLook> cards;
    std::map<int, int> earlierForm;
    for (const Json::Value& card : root) {
        cards.push_back({card["id"].asInt(), card["look"].asString(), card["category"].asString(),
                         elementNamed(card["element"].asString()), card["stars"].asInt()});
        if (card.isMember("evolvesTo"))
            earlierForm[card["evolvesTo"].asInt()] = card["id"].asInt();
    }
    // Stages need a second pass, because an earlier form may be listed after its evolution. The
    // walk goes back through the links: with 1 to 2 to 3, card 3 passes 3 and 2 and gets stage 2.
    // The cap at 2 also ends the walk if the links form a circle.
    for (CardLook& card : cards)
        for (int at = card.id; earlierForm.contains(at) && card.stage < 2; at = earlierForm[at])
            ++card.stage;
    return cards;
}

} // namespace art
