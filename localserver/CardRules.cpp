/*
 * Holds the rules for using cards up: which may serve as materials, what a step costs and what it
 * yields. The card methods fetch the materials first, then have them checked against the base and
 * the team, and only then pay and roll. The small functions only calculate, while powerUp runs the
 * whole sequence and stores the result.
 */
#include "localserver/CardRules.h"

#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/Content.h"

#include <algorithm>

namespace localserver::cardrules {
namespace {

constexpr int kMostMaterials = 5;
constexpr int kPowerUpGoldPerLevel = 100;
constexpr int kSkillUpGoldPerLevel = 500;
constexpr int kSkillUpGoldBase = 4500;
constexpr int kSellGoldPerLevel = 10;
constexpr double kSameElementFactor = 1.5;
// Serves both as the full chance in percent and as the divisor that turns needed points into
// hundreds.
constexpr int kCertain = 100;

struct Grade {
    const char* name;
    int percent; // chance, tried in this order
    double factor;
};
// Each grade gets its own roll, and the first hit wins. "super" comes up in 5 of 100 cases, "big"
// in 15 percent of the other 95, so 14.25, and "normal" in the remaining 80.75.
constexpr Grade kGrades[]{{"super", 5, 2.0}, {"big", 15, 1.5}};
constexpr Grade kNormalGrade{"normal", 100, 1.0};

} // namespace

// Empty slots are dropped before counting. Team cards are not refused here, so callers have to
// check for them.
std::vector<OwnedCard> materials(Call& call, const std::string& key) {
    std::vector<std::string> ucids = call.form.list(key);
    std::erase(ucids, std::string());
    if (ucids.empty() || ucids.size() > kMostMaterials) {
        refuse(kRcBadInput, "Choose one to five cards.");
    }
    return cards::owned(call.db, call.me().uid, ucids);
}

void checkMaterials(Call& call, const OwnedCard& base, const std::vector<OwnedCard>& materials) {
    const std::vector<std::string> team = call.me().deckSlots();
    for (const OwnedCard& material : materials) {
        if (material.ucid == base.ucid) {
            refuse(kRcBadInput, "A card cannot be its own material.");
        }
        if (std::count(team.begin(), team.end(), material.ucidText()) > 0) {
            refuse(kRcBadInput, "A card of the team cannot be used up.");
        }
    }
}

int expGain(const OwnedCard& base, const std::vector<OwnedCard>& materials) {
    int gain = 0;
    for (const OwnedCard& material : materials) {
        const int plain = material.kind().feedExp * material.level;
        // The cast cuts the running sum at each card of the same element. Two cards worth 5 each
        // give 7 and then 14, not 15.
        gain = material.kind().element == base.kind().element ? static_cast<int>(gain + plain * kSameElementFactor)
                                                              : gain + plain;
    }
    return gain;
}

// Three materials on a base of level 10 cost 3 * 10 * 100 = 3000 gold.
int powerUpPrice(const OwnedCard& base, int materials) {
    return materials * base.level * kPowerUpGoldPerLevel;
}

// 5000 gold at skill level 1 and 500 more for each further level.
int skillUpPrice(const OwnedCard& base) {
    return base.skillLevel * kSkillUpGoldPerLevel + kSkillUpGoldBase;
}

int skillUpChance(const OwnedCard& base, const std::vector<OwnedCard>& materials) {
    const Skill* skill = Content::get().skill(base.kind().skill);
    if (!skill) {
        return 0;
    }
    int value = 0;
    for (const OwnedCard& material : materials) {
        const CardKind& kind = material.kind();
        // A material whose skill type matches the base's skill counts double: a value of 30 adds
        // 60.
        value += kind.skillType == skill->type ? 2 * kind.skillValue : kind.skillValue;
    }
    // As the material panel shows it: the points over the need counted in hundreds, both whole numbers.
    const int hundreds = Content::get().skillValueNeeded(*skill, base.skillLevel) / kCertain;
    // A need of 500 gives 5 hundreds, so 120 points make 24 percent. A need below 100 gives 0 and
    // counts as certain, which also avoids dividing by zero.
    return hundreds <= 0 ? kCertain : std::min(kCertain, value / hundreds);
}

// Level 1 adds nothing; a card with sellGold 200 brings 240 at level 5.
int sellPrice(const OwnedCard& card) {
    return card.kind().sellGold + kSellGoldPerLevel * (card.level - 1);
}

std::string powerUp(Call& call, OwnedCard& base, const std::vector<OwnedCard>& materials, bool free) {
    checkMaterials(call, base, materials);
    if (!free) {
        // Charged at the level before feeding, so levels gained here do not raise the price.
        account::spendGold(call.me(), powerUpPrice(base, static_cast<int>(materials.size())));
    }
    Grade grade = kNormalGrade;
    for (const Grade& rare : kGrades) {
        if (call.chance(rare.percent)) {
            grade = rare;
            break;
        }
    }
    const Content& content = Content::get();
    const CardKind& kind = base.kind();
    const int ceiling = content.cardExp(kind, kind.maxLevel);
    // The factor applies to the whole gain and the fraction is cut: 75 at "big" gives 112. Exp
    // beyond the highest level is lost.
    base.exp = std::min(ceiling, base.exp + static_cast<int>(expGain(base, materials) * grade.factor));
    // The level follows from the exp, so one feeding can raise several levels.
    base.level = content.cardLevelAt(kind, base.exp);
    cards::update(call.db, base);
    for (const OwnedCard& material : materials) {
        cards::remove(call.db, material);
    }
    return grade.name;
}

} // namespace localserver::cardrules
