/*
 * Builds the row of an arena opponent or of a rank chart: a background, up to three card heads
 * with their levels, the nickname, one captioned value and a mark for the rank. The column number
 * is looked up once in a small table, and the entry found decides both where the caption and value
 * stand and how much width the nickname may take. A number that is not in the table gives a row
 * with the full-width nickname and no value.
 */
#include "Common/CMenuBtn.h"

#include "Common/RowParts.h"
#include "Common/ZVUtil.h"

#include "Data/Records/Pvp.h"

#include "engine/Text.h"

#include <algorithm>
#include <array>

using engine::Vec2;
using rows::LabelSpec;

namespace {
constexpr int kNoCard = -1;
constexpr int kHeadsShown = 3;
constexpr std::array<Vec2, kHeadsShown> kHeadAt{Vec2{-258, 5}, Vec2{-158, 5}, Vec2{-64, 5}};
constexpr std::array<float, kHeadsShown> kHeadScale{1, 0.9F, 0.9F};
// The level is a child of the head, so this place is counted in the head's own space and not in
// the row's.
constexpr Vec2 kHeadLevelAt{75, 11};
constexpr float kHeadLevelFontSize = 18;
constexpr engine::Size kHeadLevelBox{80, 40};

constexpr LabelSpec kNickname{24, {800, 40}, engine::Align::Left, {400, 33}};
constexpr LabelSpec kCaption{24, {500, 40}, engine::Align::Left, {}, {51, 204, 255}};
constexpr LabelSpec kValue{24, {800, 40}, engine::Align::Left, {}};
constexpr LabelSpec kRankCaption{26, {120, 40}, engine::Align::Left, {55, -20}};
constexpr LabelSpec kRankNumber{38, {200, 40}, engine::Align::Left, {180, -20}, {255, 255, 51}};
constexpr Vec2 kTopRankAt{120, -20};
constexpr Vec2 kLowRankAt{130, -20};
// Ranks 4 to 1000 are written as digits; from 1001 on, and for -1, one shared picture stands in.
constexpr int kLowestNumberedRank = 1000;
constexpr int kUnranked = -1;
constexpr Vec2 kChallengeAt{240, -18};

struct Column {
    int number = 0;
    const char* key = nullptr;
    Vec2 captionAt;
    Vec2 valueAt;
};

// The numbers 0, 1 and 11 are no indexes, so an entry is found by searching. Places are the
// middles of wide boxes: the level caption at 380 in a box of 500 starts at 130.
constexpr std::array<Column, 3> kColumns{{
    {CMenuBtn::kColumnLevel, "level", {380, 33}, {620, 33}},
    {CMenuBtn::kColumnCoin, "coin", {375, 33}, {595, 33}},
    {CMenuBtn::kColumnScore, "score", {580, 33}, {640, 33}},
}};

void addRankMark(engine::Node& row, int rank) {
    if (rank >= 1 && rank <= 3) {
        rows::picture(row, engine::format("pvpnum%d.png", rank), kTopRankAt);
        return;
    }
    if (rank > kLowestNumberedRank || rank == kUnranked) {
        rows::picture(row, "pvpnum1000.png", kLowRankAt);
        return;
    }
    rows::label(row, std::to_string(rank), kRankNumber);
}

/// The nickname keeps its left edge; its box ends before the column's caption or value, whichever comes first, so
/// a long name is shrunk to fit instead of running into them.
LabelSpec nicknameBefore(const Column& column) {
    // The full box starts at 400 - 800 / 2 = 0. For the level column the caption starts at 130 and
    // the value at 220, so the name ends before 130; for the score column the value's box starts
    // at 240, ahead of the caption's 330, which is why both are compared.
    const float left = kNickname.at.x - kNickname.box.width / 2;
    const float next = std::min(column.captionAt.x - kCaption.box.width / 2, column.valueAt.x - kValue.box.width / 2);
    LabelSpec nickname = kNickname;
    nickname.box.width = next - rows::kTextClearance - left;
    // The place is the middle of the box, so a narrower box needs a new middle or its left edge
    // would move right.
    nickname.at.x = left + nickname.box.width / 2;
    return nickname;
}
} // namespace

CMenuBtn::CMenuBtn(int /*unused*/, int column, const EnemyInfo& player, bool challenge) {
    rows::picture(*this, "xiaofei.png", {0, 0});
    for (std::size_t i = 0; i < kHeadsShown; ++i) {
        // An empty slot is skipped without closing the gap: the other heads keep their own places
        // and scales.
        if (player.cardId[i] == kNoCard)
            continue;
        engine::Node* face = rows::head(*this, player.cardId[i], kHeadAt[i]);
        if (!face)
            continue;
        face->setScale(kHeadScale[i]);
        rows::plainLabel(*face, engine::format("LV:%d", player.level[i]), kHeadLevelFontSize, kHeadLevelBox,
                         kHeadLevelAt, engine::kWhite);
    }
    const auto shown = std::find_if(kColumns.begin(), kColumns.end(),
                                    [column](const Column& entry) { return entry.number == column; });
    rows::wholeLabel(*this, player.nickname, shown == kColumns.end() ? kNickname : nicknameBefore(*shown));
    if (shown != kColumns.end()) {
        const Column& entry = *shown;
        LabelSpec caption = kCaption;
        caption.at = entry.captionAt;
        rows::label(*this, localized(entry.key) + ":", caption);
        LabelSpec value = kValue;
        value.at = entry.valueAt;
        // Every column shows this same field; the column only changes the caption and the places.
        rows::label(*this, std::to_string(player.normalScore), value);
    }
    rows::label(*this, localized("rank") + ":", kRankCaption);
    addRankMark(*this, player.rank);
    if (challenge)
        rows::picture(*this, "fr_tiaozhan.png", kChallengeAt);
}
