// The team and what the generals screen does to cards.
#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/CardRules.h"
#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/Methods.h"

#include <algorithm>
#include <array>

namespace localserver {
namespace {

// Handles the team and everything that uses up cards: feeding, raising a skill, evolving and
// selling. These methods work on copies of the stored cards, so a change lasts only through
// cards::update and a used card goes only through cards::remove. The price and material rules come
// from cardrules, and the checks stand before the spending. Reading the card box, the collection
// and the latest draw notices completes the set.
constexpr int kTeamSlots = 5;
constexpr int kAnnouncedStars = 5;
constexpr int kAnnouncements = 10;

// Finds the card named by "cardId" among the caller's own cards, or refuses. The result is a copy.
OwnedCard baseCard(Call& call) {
    const std::optional<OwnedCard> base = cards::find(call.db, call.me().uid, call.form.text("cardId"));
    if (!base) {
        refuse(kRcNotYours, "That card is not yours.");
    }
    return *base;
}

void getAll(Call& call) {
    call.reply["user_cards"] = cards::entries(call.db, call.me().uid);
}

void formatTeam(Call& call) {
    std::vector<std::string> slots = call.form.list("cards");
    // The form must send all five slots, with empty text for the unused ones. The first is the
    // leader and must be filled.
    if (slots.size() != kTeamSlots || slots[0].empty()) {
        refuse(kRcBadInput, "A team needs a leader and at most four more.");
    }
    std::vector<std::string> named = slots;
    // The gaps are dropped only for looking up the cards; the slots saved below keep them, so each
    // card stays in its place.
    std::erase(named, std::string());
    const std::vector<OwnedCard> team = cards::owned(call.db, call.me().uid, named);
    int cost = 0;
    for (const OwnedCard& card : team) {
        cost += card.kind().cost;
    }
    // A team may cost exactly the limit: costs of 10, 8 and 5 pass at 23 and are refused at 22.
    if (cost > account::costLimit(call.me())) {
        refuse(kRcTooLittle, "The team costs more than you can lead.");
    }
    call.me().setDeckSlots(slots);
}

void reinforce(Call& call) {
    // A card at its highest level may still be fed, as the screen allows; its exp stops at the top.
    OwnedCard base = baseCard(call);
    const std::vector<OwnedCard> materials = cardrules::materials(call, "cards");
    // The name of the grade rolled, "normal", "big" or "super", where upgradeSkill answers with 1
    // or 0.
    call.reply["success_type"] = cardrules::powerUp(call, base, materials, false);
}

void upgradeSkill(Call& call) {
    OwnedCard base = baseCard(call);
    const Skill* skill = Content::get().skill(base.kind().skill);
    // Also refuses a card whose kind has no skill.
    if (!skill || base.skillLevel >= skill->maxLevel) {
        refuse(kRcBadInput, "That skill cannot rise any further.");
    }
    const std::vector<OwnedCard> materials = cardrules::materials(call, "cards");
    cardrules::checkMaterials(call, base, materials);
    // Price and chance both use the level before the rise. The gold is gone whatever the roll
    // brings.
    account::spendGold(call.me(), cardrules::skillUpPrice(base));
    const bool success = call.chance(cardrules::skillUpChance(base, materials));
    if (success) {
        ++base.skillLevel;
        cards::update(call.db, base);
    }
    // Outside the success branch on purpose: a failed attempt uses up the materials too.
    for (const OwnedCard& material : materials) {
        cards::remove(call.db, material);
    }
    call.reply["success_type"] = success ? 1 : 0;
}

void rebirth(Call& call) {
    OwnedCard base = baseCard(call);
    const CardKind& kind = base.kind();
    if (kind.evolvesTo == 0) {
        refuse(kRcBadInput, "That card does not evolve.");
    }
    const std::vector<OwnedCard> materials = cardrules::materials(call, "cards");
    cardrules::checkMaterials(call, base, materials);
    std::vector<int> given;
    given.reserve(materials.size());
    for (const OwnedCard& material : materials) {
        given.push_back(material.cid);
    }
    // Compares the lists element by element, so number and order both count: 65, 78 does not match
    // 78, 65.
    if (given != kind.materials) {
        refuse(kRcBadInput, "Those are not the materials this evolution needs.");
    }
    account::spendGold(call.me(), kind.evolveGold);
    const CardKind& next = *Content::get().card(kind.evolvesTo);
    // The card keeps its ucid and changes only its kind and progress, so a team slot that names it
    // stays valid.
    base.cid = next.id;
    base.level = 1;
    base.exp = 0;
    if (const Skill* skill = Content::get().skill(next.skill)) {
        // A skill level above the new skill's maximum is cut: level 8 with a maximum of 5 becomes
        // 5, while level 3 stays 3.
        base.skillLevel = std::min(base.skillLevel, skill->maxLevel);
    }
    cards::update(call.db, base);
    for (const OwnedCard& material : materials) {
        cards::remove(call.db, material);
    }
}

void sell(Call& call) {
    // Reuses the material list, so one sale also covers one to five cards.
    const std::vector<OwnedCard> sold = cardrules::materials(call, "cards");
    const std::vector<std::string> team = call.me().deckSlots();
    // Goes through the whole list before the first card is sold; one team card refuses the entire
    // sale.
    for (const OwnedCard& card : sold) {
        if (std::count(team.begin(), team.end(), card.ucidText()) > 0) {
            refuse(kRcBadInput, "A card of the team cannot be sold.");
        }
    }
    for (const OwnedCard& card : sold) {
        call.me().gold += cardrules::sellPrice(card);
        cards::remove(call.db, card);
    }
}

void unlocked(Call& call) {
    call.reply["collection"] = cards::collection(call.db, call.me().uid);
}

void noticeMessages(Call& call) {
    Statement statement(call.db, "SELECT cid, name FROM draw_notices ORDER BY id DESC LIMIT ?");
    statement.bind(1, kAnnouncements);
    Json::Value& list = call.reply["msgList"] = Json::Value(Json::arrayValue);
    while (statement.step()) {
        Json::Value entry;
        entry["cardId"] = cardKey(statement.number(0));
        // The same for each notice, since the query reads no star count.
        entry["type"] = kAnnouncedStars;
        entry["nickName"] = statement.text(1);
        list.append(entry);
    }
}

constexpr std::array kMethods{
    Method{"Card.getAll", getAll},       Method{"Card.formatTeam", formatTeam},
    Method{"Card.reinforce", reinforce}, Method{"Card.upgradeSkill", upgradeSkill},
    Method{"Card.rebirth", rebirth},     Method{"Card.sell", sell},
    Method{"Card.unlocked", unlocked},   Method{"Card.noticeMsg", noticeMessages},
};

} // namespace

std::span<const Method> cardMethods() {
    return kMethods;
}

} // namespace localserver
