/*
 * Builds the rows of gift packs, spending rewards, shop offers and interaction rewards. They share
 * one plate, a prize picture at the left, a scaled field and a prize line written by one helper
 * that takes only size, place and width. What differs is chosen by the record: an activity's kind
 * picks between two layouts, while the type of an offer or interaction reward decides between a
 * card's head and the gold picture.
 */
#include "Common/CMenuBtn.h"

#include "Common/RowParts.h"
#include "Common/ZVUtil.h"

#include "Data/Records/Pvp.h"
#include "Data/Records/Rewards.h"

#include "engine/Text.h"

using engine::Vec2;
using rows::LabelSpec;

namespace {
constexpr const char* kRewardPlate = "jiangli.png";
constexpr Vec2 kPlateAt{2, 0};
constexpr Vec2 kPrizeAt{-228, 5};
constexpr const char* kField = "fr_id field.png";
constexpr Vec2 kFieldAt{-165, 50};
constexpr float kFieldScale = 0.7F;
constexpr engine::Color kTitleColor{254, 216, 54};
constexpr LabelSpec kTitle{22, {400, 26}, engine::Align::Left, {45, 32}, kTitleColor, rows::kShadow, 1};
constexpr LabelSpec kRewardLine{22, {300, 30}, engine::Align::Left, {-145, -35}, engine::kWhite, rows::kShadow,
                                1,  {0, 0}};
constexpr LabelSpec kProgress{26, {200, 30}, engine::Align::Left, {-5, 35}, engine::kWhite, rows::kShadow, 1};
// Stands on -50, below the spending row's prize line, which stands on -20.
constexpr LabelSpec kSpendNote{22, {300, 30}, engine::Align::Left, {-165, -50}, {255, 170, 43}, rows::kShadow,
                               1,  {0, 0}};
constexpr LabelSpec kCostCaption{26, {200, 30}, engine::Align::Left, {-60, 35}, kTitleColor, rows::kShadow, 1};
constexpr LabelSpec kCost{26, {200, 30}, engine::Align::Left, {60, 35}, engine::kWhite, rows::kShadow, 1};
constexpr Vec2 kCoinAt{-135, 35};
// The benefit shop puts its exchange button on the offer's row from this x on; the prize line ends before it.
constexpr float kOfferButtonLeft = 125;
// The line's anchor is its left edge, at -145, so the width comes to 125 + 145 = 270 less the
// clearance. The usual 300 would reach to 155, past the button's left edge.
constexpr float kOfferLineWidth = kOfferButtonLeft - rows::kTextClearance - kRewardLine.at.x;
constexpr float kLineWidth = kRewardLine.box.width;

constexpr int kGiftPack = 1;
constexpr int kSpending = 2;
// Compared with a prize's type, not with an activity's kind, although the gift pack's kind is 1 as
// well.
constexpr int kCardPrize = 1;

// The place is the field's top left corner. If no picture comes back there is nothing to scale,
// and the row simply goes without the field.
void addField(engine::Node& row) {
    if (engine::Node* field = rows::picture(row, kField, kFieldAt, 0, {0, 1}))
        field->setScale(kFieldScale);
}
} // namespace

// The place is the lower left corner of the line's box. Colour, shadow and alignment stay those of
// the common reward line.
void CMenuBtn::addRewardLine(const std::string& prize, float fontSize, Vec2 at, float width) {
    LabelSpec line = kRewardLine;
    line.fontSize = fontSize;
    line.at = at;
    line.box.width = width;
    rows::label(*this, localized("reward") + ": " + prize, line);
}

CMenuBtn::CMenuBtn(const char* /*unused*/, const char* /*unusedToo*/, const Activityconsume& activity, int kind) {
    rows::picture(*this, kRewardPlate, kPlateAt);
    // An unknown kind leaves the bare plate, without prize or texts.
    if (kind != kGiftPack && kind != kSpending)
        return;
    rows::head(*this, activity.prizeCard, kPrizeAt);
    if (kind == kGiftPack) {
        // A gift pack's description is a key to be looked up, whereas the spending row below shows
        // the same field as it stands.
        rows::wholeLabel(*this, localized(activity.desc), kTitle);
        addField(*this);
        addRewardLine(activity.prizeDesc, kRewardLine.fontSize, kRewardLine.at, kLineWidth);
        return;
    }
    // The coin is added before the field but has to lie over it, hence the 1 against the field's
    // 0.
    rows::picture(*this, "user_gold.png", kCoinAt, 1);
    addField(*this);
    // Shows the two amounts as they are, so 120 of 100 reads 120/100.
    rows::label(*this, engine::format("%d/%d", activity.currCoin, activity.paidCoin), kProgress);
    // Larger than a gift pack's line and 15 higher, which leaves room for the note underneath.
    addRewardLine(activity.prizeDesc, kProgress.fontSize, {-165, -20}, kLineWidth);
    rows::wholeLabel(*this, activity.desc, kSpendNote);
}

CMenuBtn::CMenuBtn(const char* /*unused*/, const fulishop& offer) {
    rows::picture(*this, kRewardPlate, kPlateAt);
    // Gold and coins come without a card: their row shows the gold in its place.
    if (offer.type == kCardPrize)
        rows::head(*this, offer.card, kPrizeAt);
    else
        rows::picture(*this, "RewardGold.png", kPrizeAt);
    rows::label(*this, localized("cost_reget") + ":", kCostCaption);
    addField(*this);
    rows::label(*this, std::to_string(offer.cost), kCost);
    // Takes the narrower width, because this row has to leave room for the button.
    addRewardLine(offer.desc, kCost.fontSize, kRewardLine.at, kOfferLineWidth);
}

CMenuBtn::CMenuBtn(const HudongReward& reward) {
    rows::picture(*this, kRewardPlate, kPlateAt);
    if (reward.type == kCardPrize)
        rows::head(*this, reward.card, kPrizeAt);
    else
        rows::picture(*this, "RewardGold.png", kPrizeAt);
    // Only the title is looked up as a key; the prize's description goes into its line unchanged.
    rows::wholeLabel(*this, localized(reward.desc), kTitle);
    addField(*this);
    addRewardLine(reward.prizeDesc, kRewardLine.fontSize, kRewardLine.at, kLineWidth);
}
