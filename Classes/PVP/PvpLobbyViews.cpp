/*
 * Builds the lobby's three views from one shared set of nodes: title, back button, list and info
 * bar. Each entry method sends a request, and its success callback fills the view from what
 * CGameData then holds, with PvpPlayerAdd turning the records into rows. m_iViewState tells which
 * view is up, and the handlers for rows and exchange buttons rely on it. In the shop,
 * updatepvpinfo has to run before PvpPlayerAdd, because it sets the m_iBenefit against which each
 * offer's cost is compared.
 */
#include "PVP/CPVPArenaLayer.h"

#include "Common/CListLayer.h"
#include "Common/CMenuBtn.h"
#include "Common/CScrollBar.h"
#include "Common/ClickSound.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>

// The lobby's three views: the opponents, the arena's rank list and the merit shop.

using engine::Vec2;

namespace {
// In each pair below, From is where a node is put before its slide and At is where the slide ends.
constexpr Vec2 kTitleFrom{-210, 766};
constexpr Vec2 kTitleAt{320, 766};
constexpr Vec2 kBackFrom{-529, 731};
constexpr Vec2 kBackAt{12, 730};
constexpr Vec2 kListFrom{700, 0};
constexpr Vec2 kInfoBarFrom{0, 140};
constexpr Vec2 kInfoBarAt{0, 139};
constexpr Vec2 kRankFrom{250, 250};
constexpr Vec2 kRankAt{0, 250};
constexpr Vec2 kRefreshFrom{480, 250};
constexpr Vec2 kRefreshAt{460, 250};
constexpr Vec2 kShopFrom{710, 250};
constexpr Vec2 kShopAt{230, 250};

constexpr engine::Size kCountdownBox{600, 100};
constexpr float kCountdownFontSize = 26;
constexpr Vec2 kCountdownAt{30, 235};
constexpr engine::Color kCountdownColor{255, 255, 51};
// The composed countdown text is cut to this many bytes before its last lookup.
constexpr std::size_t kCountdownLimit = 99;
/// The season's end is read from the second rival, as every rival carries the same.
constexpr std::size_t kCountdownRival = 1;
constexpr int kDaysPart = 1;
constexpr int kHoursPart = 2;

constexpr float kInfoFontSize = 26;
constexpr float kInfoY = 33;
constexpr float kInfoGap = 6;
constexpr float kInfoGroupGap = 24;
constexpr float kInfoBoxHeight = 60;
/// The bar's frame and the screen's edge cover this much of the bar's right end.
constexpr float kInfoBorder = 12;
constexpr float kAttacksX = 455;
constexpr float kAttacksValueX = 570;
constexpr int kInfoZ = 50;
constexpr engine::Color kCaptionColor{50, 254, 254};
constexpr int kUnranked = -1;
constexpr int kOwnRankMode = 1;
constexpr int kMeritMode = 2;

constexpr int kOpponentRows = 1;
constexpr int kRankRows = 2;
constexpr int kShopRows = 3;
constexpr std::size_t kMostOpponents = 3;
constexpr int kHintChoices = 2;
constexpr Vec2 kExchangeMenuAt{135, -40};
constexpr Vec2 kExchangeAt{-10, 10};
constexpr Vec2 kNoExchangeAt{125, -30};

/// A caption of the own-info bar: the key's text with a colon, looked up once more.
std::string withColon(const char* key) {
    return localized(localized(key) + ":");
}

// Sets the start position first, so a node that already stands at its goal from an earlier visit
// still slides in.
void slideFrom(engine::Node& node, Vec2 from, Vec2 to) {
    node.setPosition(from);
    slideIn(node, to);
}
} // namespace

void CPVPArenaLayer::enterNmlList() {
    if (CGameData::Inst()->getSoundValue())
        SceneHost::current().switchBgMusic(0);
    showOpponents([] { return CGameData::Inst()->getNormalEnemy(); }, false);
}

void CPVPArenaLayer::enterNmlListNew() {
    if (CGameData::Inst()->getSoundValue())
        SceneHost::current().switchBgMusic(0);
    showOpponents([] { return CGameData::Inst()->getNormalEnemyNew(); }, true);
}

// Both kinds of opponent list share this path. The fresh flag picks which entry method the third
// lambda calls again, so a repeated refresh asks for new rivals and not for the current ones.
void CPVPArenaLayer::showOpponents(std::function<bool()> send, bool fresh) {
    request(
        std::move(send),
        [this, fresh] {
            if (!maintenanceShown(kReqStatOk))
                showOpponentsNow(fresh);
        },
        [this, fresh] { fresh ? enterNmlListNew() : enterNmlList(); },
        [this](int status) { return maintenanceShown(status); });
}

// Either of two signs counts: the status itself, or a list of exactly one rival whose rc is
// kRcMaintenance. The success path passes kReqStatOk and so leaves the decision to the list. True
// means that the maintenance view has been shown and the rivals must not be.
bool CPVPArenaLayer::maintenanceShown(int status) {
    const std::vector<EnemyInfo> opponents = CGameData::Inst()->GetNormalEnemyInfo();
    // New rivals are drawn while the arena is open only, so a refresh can meet the maintenance too.
    if (status != kRcMaintenance && (opponents.size() != 1 || opponents[0].rc != kRcMaintenance))
        return false;
    showMaintenance();
    return true;
}

void CPVPArenaLayer::showOpponentsNow(bool fresh) {
    const std::vector<EnemyInfo> opponents = CGameData::Inst()->GetNormalEnemyInfo();
    m_iViewState = enPvpLobbyView_Opponents;
    m_pTitle->setTitleString(localized("Pvpbattle"));
    m_pList->clearAll();
    showCountdown(opponents);
    updatepvpinfo(kOwnRankMode);
    PvpPlayerAdd(kOpponentRows);
    // Comes after updatepvpinfo, which replaces the info bar; sliding earlier would move the old
    // node and leave the new one without a start position.
    slideInOpponents();
    m_pBar->setVisible(true);
    if (fresh)
        SceneHost::current().updateUsrInf();
    // Truncation gives the hints 1 and 2 equal halves of the unit range: 0.3 becomes 0.6, then 0,
    // then hint 1; 0.7 becomes 1.4, then 1, then hint 2.
    const int hint = static_cast<int>(kHintChoices * engine::randomUnit()) + 1;
    SceneHost::current().showBottomPromptInfo(localized(engine::format("naviText_arena_%d", hint)));
}

void CPVPArenaLayer::showCountdown(const std::vector<EnemyInfo>& opponents) {
    CGameData& store = *CGameData::Inst();
    // A new label is added at each showing, so the previous one has to leave the layer or the two
    // texts would overlap.
    if (m_pCountdown)
        m_pCountdown->removeFromParent();
    const std::int64_t now = store.getCurrentTime();
    // The rival's endTime is a span counted from now, not a point in time, which is why it is
    // added to the current time. With fewer than two rivals the span is 0 and both ends are equal.
    const std::int64_t end = now + (opponents.size() > kCountdownRival ? opponents[kCountdownRival].endTime : 0);
    const int days = store.gettransFormLongTimetoString(now, end, kDaysPart);
    const int hours = store.gettransFormLongTimetoString(now, end, kHoursPart);
    const std::string text = engine::format("%s%d%s%d%s", localized("pvptips3").c_str(), days,
                                            localized("left_day").c_str(), hours, localized("pvptips2").c_str());
    m_pCountdown = addChild(TextNode::textWithString(localized(engine::firstBytes(text, kCountdownLimit)),
                                                     kCountdownBox, engine::Align::Centre, kCountdownFontSize));
    m_pCountdown->setAnchorPoint({0, 0.5});
    m_pCountdown->setColor(kCountdownColor);
    m_pCountdown->setShadowColor(engine::kBlack);
    m_pCountdown->setPosition(kCountdownAt);
}

void CPVPArenaLayer::slideInOpponents() {
    slideFrom(*m_pTitle, kTitleFrom, kTitleAt);
    slideFrom(*m_pRankBtn, kRankFrom, kRankAt);
    slideFrom(*m_pRefreshBtn, kRefreshFrom, kRefreshAt);
    slideFrom(*m_pShopBtn, kShopFrom, kShopAt);
    slideFrom(*m_pList, kListFrom, {0, 0});
    // There is no bar if updatepvpinfo has not yet found an own record to build one from.
    if (m_pInfoBar)
        slideFrom(*m_pInfoBar, kInfoBarFrom, kInfoBarAt);
    // The same back button serves all the views; the tag set here or in slideBackIn tells its
    // handler which way back is meant.
    m_pBackBtn->setTag(kBackToHubTag);
    slideFrom(*m_pBackBtn, kBackFrom, kBackAt);
}

// The common start of the rank list and the shop. It empties the list, so callers add their rows
// after it and then slide the list in.
void CPVPArenaLayer::slideBackIn(const char* titleKey) {
    m_pBackBtn->setTag(kBackToOpponentsTag);
    slideFrom(*m_pBackBtn, kBackFrom, kBackAt);
    m_pTitle->setTitleString(localized(titleKey));
    slideFrom(*m_pTitle, kTitleFrom, kTitleAt);
    m_pList->clearAll();
}

// The old view leaves before the request is sent, while m_iViewState changes only once the reply
// is in.
void CPVPArenaLayer::enterPaihang() {
    playClick();
    innerExit();
    request([] { return CGameData::Inst()->getNormalRank(); },
            [this] {
                m_iViewState = enPvpLobbyView_RankList;
                slideBackIn("Ranklist");
                PvpPlayerAdd(kRankRows);
                slideFrom(*m_pList, kListFrom, {0, 0});
            },
            [this] { enterPaihang(); });
}

void CPVPArenaLayer::enterfulishop() {
    playClick();
    innerExit();
    request([] { return CGameData::Inst()->getBenefitExchg(); },
            [this] {
                m_iViewState = enPvpLobbyView_BenefitShop;
                slideBackIn("shopfuli");
                updatepvpinfo(kMeritMode);
                PvpPlayerAdd(kShopRows);
                slideFrom(*m_pList, kListFrom, {0, 0});
                if (m_pInfoBar)
                    slideFrom(*m_pInfoBar, kInfoBarFrom, kInfoBarAt);
            },
            [this] { enterfulishop(); });
}

// Adds one text to the info bar and returns the x of its right end, from which the caller places
// the next one. On a bar 640 wide, a text at x 570 has 640 - 12 - 570 = 58 left; a wider one is
// built again in a box of that width. When no room is left at all, the text keeps its full size.
float CPVPArenaLayer::addInfoLabel(const std::string& text, float x, engine::Color color) {
    engine::Ref<TextNode> label = TextNode::textWithString(text, kInfoFontSize);
    // A text that would run past the bar's border shrinks into the room left on the bar.
    const float room = m_pInfoBar->contentSize().width - kInfoBorder - x;
    if (room > 0 && label->contentSize().width > room)
        label = TextNode::textWithString(text, {room, kInfoBoxHeight}, engine::Align::Left, kInfoFontSize);
    m_pInfoBar->addChild(label, kInfoZ);
    label->setAnchorPoint({0, 0.5});
    label->setColor(color);
    label->setShadowColor(engine::kBlack);
    label->setPosition({x, kInfoY});
    return x + label->contentSize().width;
}

// Rebuilds the info bar for the view. Without an own record it returns early, so an earlier bar
// stays and m_iBenefit keeps its value.
void CPVPArenaLayer::updatepvpinfo(int mode) {
    const std::optional<MyPVPInfo> mine = CGameData::Inst()->getmypvpinfo();
    if (!mine)
        return;
    if (m_pInfoBar)
        m_pInfoBar->removeFromParent();
    m_pInfoBar = addChild(engine::Sprite::fromFile("fr_substrate1.png"));
    m_pInfoBar->setAnchorPoint({0, 0});
    // Each label stands at its place, or further right when the text before it is longer.
    const auto pair = [this](const std::string& caption, float captionX, const std::string& value, float valueX) {
        // A caption that ends at 70 leaves its value at the planned 80; one that ends at 90 pushes
        // it to 96. The result lies 24 beyond the value's end and is the earliest x for the next
        // caption.
        const float end = addInfoLabel(caption, captionX, kCaptionColor);
        return addInfoLabel(value, std::max(valueX, end + kInfoGap), engine::kWhite) + kInfoGroupGap;
    };
    if (mode == kOwnRankMode) {
        // A value that ends at 250 returns 274, so the score caption moves from 260 to 274. The
        // attacks caption follows the score in the same way.
        float next = pair(withColon("rank"), 10,
                          mine->rank == kUnranked ? localized("pvptips5") : localized(std::to_string(mine->rank)), 80);
        next = pair(withColon("score"), std::max(260.0F, next), localized(std::to_string(mine->normalScore)), 330);
        pair(localized("pvptips6"), std::max(kAttacksX, next),
             localized(engine::format("%d/%d", mine->normalTimes, kDailyAttacks)), kAttacksValueX);
    } else if (mode == kMeritMode) {
        m_iBenefit = mine->benefit;
        pair(localized("pvptips7"), 230, localized(std::to_string(m_iBenefit)), 360);
    }
}

void CPVPArenaLayer::PvpPlayerAdd(int mode) {
    CGameData& store = *CGameData::Inst();
    if (mode == kOpponentRows) {
        const std::vector<EnemyInfo> opponents = store.GetNormalEnemyInfo();
        // Rows are added in the store's order from index 0, because cbList uses the row number as
        // an index into that same list.
        for (std::size_t i = 0; i < opponents.size() && i < kMostOpponents; ++i)
            m_pList->push_back3(engine::make<CMenuBtn>(0, CMenuBtn::kColumnScore, opponents[i], true));
    } else if (mode == kRankRows) {
        for (const EnemyInfo& player : store.GetNormalRankDic())
            m_pList->push_back3(engine::make<CMenuBtn>(0, CMenuBtn::kColumnScore, player, false));
    } else if (mode == kShopRows) {
        const std::vector<fulishop> offers = store.GetFulishopInfo();
        for (std::size_t i = 0; i < offers.size(); ++i) {
            auto row = engine::make<CMenuBtn>("", offers[i]);
            // Merit equal to the cost is enough: with 500 merit, an offer at 500 gets the button
            // and one at 501 gets the mark that it cannot be exchanged.
            if (m_iBenefit >= offers[i].cost) {
                // The lambda keeps the offer's index and not the offer, since this vector is gone
                // by the time of a tap; btnCallbackshop fetches the offers again and checks the
                // range.
                const int tag = static_cast<int>(i);
                auto item =
                    engine::MenuItem::withPictures("button_duihuan.png", "", "", [this, tag] { btnCallbackshop(tag); });
                item->setTag(tag);
                item->setAnchorPoint({0, 0});
                item->setPosition(kExchangeAt);
                auto menu = row->addChild(engine::make<engine::Menu>(std::vector{item}));
                menu->setPosition(kExchangeMenuAt);
            } else {
                auto mark = row->addChild(engine::Sprite::fromFile("button_bunengduihuan.png"));
                mark->setAnchorPoint({0, 0});
                mark->setPosition(kNoExchangeAt);
            }
            m_pList->push_back3(row);
        }
    }
}
