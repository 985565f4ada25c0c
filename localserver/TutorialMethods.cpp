// The tutorial's steps. A report of the step the player is at moves them on; a report of an earlier step, or of
// step 0 with no kingdom, changes nothing and only answers with the state.
#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/CardRules.h"
#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/Helpers.h"
#include "localserver/Methods.h"

#include <array>

namespace localserver {
namespace {

// The player's step is the one due next, not the last one done. Step 2 has no name here because
// moveOn only counts it and does nothing else for it.
constexpr int kChooseKingdom = 0;
constexpr int kFirstBattleWon = 1;
constexpr int kSecondBattleWon = 3;
constexpr int kDraw = 4;
constexpr int kFillTeam = 5;
constexpr int kPowerUp = 6;
constexpr int kFinished = 7;
// Slots count from 0, so this is the fifth.
constexpr int kLastTeamSlot = 4;
constexpr std::size_t kLongestName = 24; // bytes; the name boxes hold no more

void chooseKingdom(Call& call) {
    Player& me = call.me();
    const int country = static_cast<int>(call.form.number("country"));
    if (country == 0 || me.step != kChooseKingdom) {
        return;
    }
    const Tutorial& tutorial = Content::get().tutorial();
    const auto team = tutorial.teams.find(country);
    if (team == tutorial.teams.end()) {
        refuse(kRcBadInput, "There is no such kingdom.");
    }
    const std::string& name = call.form.text("nickName");
    if (name.empty() || name.size() > kLongestName) {
        refuse(kRcBadInput, "Choose a name of 1 to 24 letters.");
    }
    // Both refusals lie above this line, so a wrong kingdom or name leaves the player and the
    // cards untouched.
    me.country = country;
    me.name = name;
    std::vector<std::string> slots;
    // The order of the configured team becomes the order of the slots, which makes its first card
    // the leader.
    for (const int cid : team->second) {
        slots.push_back(cards::add(call.db, me.uid, cid, 1, call.now).ucidText());
    }
    me.setDeckSlots(slots);
    // Closes this step: a repeated report fails the check at the top and does not hand out a
    // second team.
    me.step = 1;
}

// Takes the last entry of cards::all for the drawn card, which holds only while that list ends
// with the newest one. Without cards the reply simply has no "new_card".
void lastCardAsDrawn(Call& call) {
    const std::vector<OwnedCard> owned = cards::all(call.db, call.me().uid);
    if (!owned.empty()) {
        call.reply["new_card"] = owned.back().drawn(true);
    }
}

// The card is optional: without a ucid the team stays as it is and only the material is added.
void fillTeam(Call& call) {
    Player& me = call.me();
    const std::string& ucid = call.form.text("ucid");
    if (!ucid.empty()) {
        if (!cards::find(call.db, me.uid, ucid)) {
            refuse(kRcNotYours, "That card is not yours.");
        }
        std::vector<std::string> slots = me.deckSlots();
        // One card must not fill two slots, and this also covers the card that is in the last slot
        // already.
        if (std::count(slots.begin(), slots.end(), ucid) > 0) {
            refuse(kRcBadInput, "That card is in the team already.");
        }
        slots[kLastTeamSlot] = ucid;
        me.setDeckSlots(slots);
    }
    cards::add(call.db, me.uid, Content::get().tutorial().material, 1, call.now);
}

void powerUp(Call& call) {
    std::optional<OwnedCard> base = cards::find(call.db, call.me().uid, call.form.text("base_ucid"));
    if (!base) {
        refuse(kRcNotYours, "That card is not yours.");
    }
    const std::vector<OwnedCard> materials = cardrules::materials(call, "cost_ucids");
    call.reply["success_type"] = cardrules::powerUp(call, *base, materials, true);
    // Ends the tutorial for good: setNewbie tests newbie in each of its branches, so later reports
    // only get the state back.
    call.me().newbie = 0;
    call.me().step = kFinished;
}

// The scripted battles pay what their monsters carry, as the result screen shows it.
void payBattle(Call& call, std::size_t battle) {
    const Content& content = Content::get();
    // If the configuration lists fewer battles, the step pays nothing but still moves on.
    if (battle >= content.tutorial().battles.size()) {
        return;
    }
    int exp = 0;
    for (const int id : content.tutorial().battles[battle]) {
        const MonsterKind& monster = *content.monster(id);
        call.me().gold += monster.gold;
        exp += monster.exp;
    }
    // Taken before the experience is added, as the level is derived from the player. A battle that
    // brings several levels at once still pays the coins a single time.
    const int before = account::level(call.me());
    account::gainExp(call.me(), exp, call.now);
    // The result screen of the tutorial shows the first-clear prize after a level-up page, and only then.
    if (account::level(call.me()) > before) {
        call.me().coins += content.common().firstClearCoins;
    }
}

// Handles steps 1 to 5. With the player at step 3, a report of 4 is refused, a report of 2 changes
// nothing, and a report of 3 pays the second battle and moves on to 4.
void moveOn(Call& call, int step) {
    Player& me = call.me();
    if (step > me.step) {
        refuse(kRcBadInput, "That step of the tutorial is not due yet.");
    }
    // Stands before the early return below so that a repeated report of the draw still shows the
    // card. The inner check draws only while the step is due; a repeat would otherwise add another
    // card.
    if (step == kDraw) {
        if (me.step == kDraw) {
            drawnCard(call, Content::get().tutorial().drawnCard);
        }
        lastCardAsDrawn(call);
    }
    // Guards everything below: without it, repeating an earlier report would pay a battle or add
    // the material again.
    if (step < me.step) {
        return;
    }
    if (step == kFirstBattleWon) {
        payBattle(call, 0);
    } else if (step == kSecondBattleWon) {
        payBattle(call, 1);
        // The second battle is fought with a stranger's help.
        account::addPoints(me, Content::get().common().strangerHelpPoints);
    } else if (step == kFillTeam) {
        fillTeam(call);
    }
    me.step = step + 1;
}

void setNewbie(Call& call) {
    Player& me = call.me();
    // A missing step reads as -1, which fits none of the steps and is refused while the tutorial
    // runs.
    const int step = static_cast<int>(call.form.number("step", -1));
    // Step 6 needs a base_ucid to get here. Without one it falls through to the last branch and is
    // refused, since moveOn takes only steps below 6.
    if (me.newbie && step == kPowerUp && call.form.has("base_ucid")) {
        if (me.step != kPowerUp) {
            refuse(kRcBadInput, "That step of the tutorial is not due yet.");
        }
        powerUp(call);
    } else if (me.newbie && step == kChooseKingdom) {
        chooseKingdom(call);
    } else if (me.newbie && step > kChooseKingdom && step < kPowerUp) {
        moveOn(call, step);
    } else if (me.newbie) {
        refuse(kRcBadInput, "There is no such step of the tutorial.");
    }
    // Reached after each accepted report, and directly by a player who is past the tutorial, so
    // the client gets the present state either way.
    call.reply["user_cards"] = cards::entries(call.db, me.uid);
    call.reply["user_deck"] = me.deckJson();
    putHelpers(call);
}

constexpr std::array kMethods{
    Method{"User.setNewbie", setNewbie},
};

} // namespace

std::span<const Method> tutorialMethods() {
    return kMethods;
}

} // namespace localserver
