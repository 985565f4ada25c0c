/*
 * Takes over when the reveal closes: the reveal is dropped and m_state picks the view, either a
 * grid of heads with two lines on the remaining balance or the detail of the card in m_ucid. A
 * head pressed on the grid puts its own ucid into m_ucid and opens the same kind of detail.
 * Closing that detail reads m_state again, which has not moved, so the same grid is rebuilt. For a
 * player who is not logged in, closing the detail leads on into the tutorial's prompts instead of
 * the main view.
 */
#include "Gacha/GachaMain.h"

#include "Gacha/GachaGet.h"

#include "Common/CShowCardInf.h"
#include "Common/Dialog1.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

// What the player sees once the reveal is closed.

using engine::Vec2;

namespace {
// Within the layer the detail lies above the grid, the reveal at 200 above both, and the prompts
// on top of them all.
constexpr int kCardDetailZ = 150;
constexpr int kGridZ = 100;
constexpr int kPromptZ = 500;
constexpr int kTenCards = 10;
constexpr int kTwoCards = 2;
constexpr std::size_t kGridColumns = 5;
constexpr float kGridLeft = 70;
constexpr float kGridStep = 120;
constexpr float kGridTopRow = 650;
constexpr float kGridBottomRow = 500;
constexpr std::array<Vec2, kTwoCards> kTwoCardsAt{{{200, 550}, {450, 550}}};
constexpr float kTwoCardsScale = 1.5F;
// What the lines count in: ten friend-point draws, ten coin draws and one coin draw.
constexpr int kTenPointDraws = 2000;
constexpr int kTenCoinDraws = 300;
constexpr int kOneCoinDraw = 30;
} // namespace

void GachaMain::backEnter() {
    if (m_reveal)
        m_reveal->removeFromParent();
    // The reference has to go before dropUnused runs, or pictures held only by the reveal would
    // still count as used.
    m_reveal = nullptr;
    engine::pictures().dropUnused();
    SceneHost::current().updateUsrInf();
    showInf();
}

void GachaMain::showInf() {
    switch (m_state) {
    case GachaRequestState_FriendTenCards:
    case GachaRequestState_CoinTenCards:
        ShowCardInfo(m_state, localized("gachatip12"));
        return;
    case GachaRequestState_CoinTwoCards:
        ShowCardInfo(m_state, localized("gachatip13"));
        return;
    default:
        break;
    }
    const bool loggedIn = CGameData::Inst()->chkLogin();
    showCard(loggedIn ? std::function<void()>([this] { enterGacha(); }) : [this] { newbieGachaEnd(); });
    // showCard leaves m_cardInf null when the card is not held. newbieGachaEnd has then already
    // run, so this prompt is left out.
    if (!loggedIn && m_cardInf)
        newbieGachaInfDlg();
}

// Replaces the detail on show with that of the card in m_ucid. onClosed runs when the detail exits
// or, if the store has no such card, at once, before this method returns.
void GachaMain::showCard(std::function<void()> onClosed) {
    if (m_cardInf)
        m_cardInf->removeFromParent();
    m_cardInf = nullptr;
    const std::optional<CUserCardInfo> card = CGameData::Inst()->getUsrCardInfByUcid(m_ucid);
    if (!card) {
        // Nothing to show of a card the player does not hold: go on as if its detail had closed.
        SceneHost::current().showBottomPanel(true);
        onClosed();
        return;
    }
    m_cardInf = addChild(engine::make<CShowCardInf>(), kCardDetailZ);
    m_cardInf->show(*card, true);
    if (CGameData::Inst()->chkLogin())
        SceneHost::current().showTips();
    m_cardInf->setOnExitCB(std::move(onClosed));
}

void GachaMain::ShowCardInfo(GachaRequestState state, const std::string& title) {
    CGameData& store = *CGameData::Inst();
    titleIn(localized(title));
    backIn();
    // Its reply brings the balances after the draw.
    store.reqlistRequest();
    m_player = store.getUsrInfo();
    InitCard(state == GachaRequestState_CoinTwoCards ? kTwoCards : kTenCards);
    // Without player data a default record stands in, so the lines can still be written.
    const CUserInfo player = m_player.value_or(CUserInfo{});
    std::string first;
    std::string second;
    if (state == GachaRequestState_FriendTenCards) {
        first = engine::format("%s %d", localized("gachaDlgTip3").c_str(), player.gacha_pt);
        // Whole ten-draws only: 4500 points give 4500 / 2000 = 2, while 1999 points leave the
        // second line empty.
        if (player.gacha_pt >= kTenPointDraws)
            second = engine::format("%s %d %s", localized("gachaDlgTip4").c_str(), player.gacha_pt / kTenPointDraws,
                                    localized("gachaDlgTip5").c_str());
    } else {
        // After two cards the line counts single draws, otherwise ten-draws: 750 coins make 750 /
        // 30 = 25 or 750 / 300 = 2. Unlike the points line, it is also written for 0.
        const int draws = player.coin / (state == GachaRequestState_CoinTwoCards ? kOneCoinDraw : kTenCoinDraws);
        first = engine::format("%s: %d", localized("gachacoin1").c_str(), player.coin);
        second = engine::format("%s %d %s", localized("gachacoin2").c_str(), draws, localized("gachacoin3").c_str());
    }
    m_line1->setString(localized(first));
    m_line2->setString(localized(second));
    m_line1->setVisible(true);
    m_line2->setVisible(true);
}

// Rebuilds the grid from the store's list of drawn cards, taking at most count of them. Place and
// tag follow the index in that list, not the number of heads made, so a card that is not held
// leaves a gap and the others keep their places.
void GachaMain::InitCard(int count) {
    CGameData& store = *CGameData::Inst();
    if (m_grid)
        m_grid->removeFromParent();
    const std::vector<CPrayInfo> drawn = store.getParyInfo();
    std::vector<engine::Ref<engine::MenuItem>> heads;
    for (std::size_t i = 0; i < drawn.size() && i < static_cast<std::size_t>(count); ++i) {
        const std::optional<CUserCardInfo> card = store.getUsrCardInfByUcid(drawn[i].ucid);
        if (!card)
            continue;
        const std::string head = engine::format("%d_head.png", card->cid);
        // Tags start at 1; GetCardCallBack takes the 1 off again to index the drawn list.
        const int tag = static_cast<int>(i) + 1;
        auto item = engine::make<engine::MenuItem>(
            engine::MenuItem::Looks{engine::Sprite::fromFrame(head), engine::Sprite::fromFrame(head), nullptr},
            [this, tag] { GetCardCallBack(tag); });
        item->setTag(tag);
        if (count == kTwoCards) {
            item->setPosition(kTwoCardsAt.at(std::min(i, kTwoCardsAt.size() - 1)));
            item->setScale(kTwoCardsScale);
        } else {
            // Five heads to a row: index 7 falls in column 2, so x = 70 + 120 * 2 = 310, in the
            // lower row at y = 500.
            const float x = kGridLeft + kGridStep * static_cast<float>(i % kGridColumns);
            item->setPosition({x, i < kGridColumns ? kGridTopRow : kGridBottomRow});
        }
        heads.push_back(item);
    }
    m_grid = addChild(engine::make<engine::Menu>(heads), kGridZ);
    m_grid->setPosition({0, 0});
    m_grid->setAnchorPoint({0, 0});
}

void GachaMain::GetCardCallBack(int tag) {
    innerExit();
    const std::vector<CPrayInfo> drawn = CGameData::Inst()->getParyInfo();
    // A tag of 0 becomes a huge unsigned index, so the one comparison below turns away tags on
    // both sides of the list.
    const auto index = static_cast<std::size_t>(tag - 1);
    if (index >= drawn.size())
        return;
    m_ucid = drawn[index].ucid;
    // The grid comes back when the detail closes.
    showCard([this] { showInf(); });
}

// The first tutorial prompt, laid over the card's detail. Whatever the answer, it is removed by
// its tag and the touch tip appears, which newbieGachaEnd takes away while the player is still a
// newbie.
void GachaMain::newbieGachaInfDlg() {
    auto dialog =
        addChild(engine::make<Dialog1>(answerTo(this, &GachaMain::cbNewbieInfDlg), localized("settingTip3"), false),
                 kPromptZ, kTutorialInfoTag);
    popUpElastic(*dialog);
}

void GachaMain::cbNewbieInfDlg(const Dialog1Ret& /*answer*/) {
    removeChildByTag(kTutorialInfoTag);
    SceneHost::current().showTouchTip();
}

// Reached once the detail closes, or at once if there was no card to show. A newbie goes on to the
// team prompt; anyone else gets a last dialog, and any answer to it leads to reLogin.
void GachaMain::newbieGachaEnd() {
    SceneHost& host = SceneHost::current();
    if (CGameData::Inst()->isNewbie()) {
        host.removeTouchTip();
        host.cbGoTeamInfDlg();
        return;
    }
    auto dialog =
        addChild(engine::make<Dialog1>(answerTo(this, &GachaMain::newbieAllEnd), localized("gachaTip4"), false),
                 kPromptZ, kTutorialEndTag);
    popUpElastic(*dialog);
}

void GachaMain::newbieAllEnd(const Dialog1Ret& /*answer*/) {
    removeChildByTag(kTutorialEndTag);
    SceneHost::current().reLogin();
}
