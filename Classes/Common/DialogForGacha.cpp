/*
 * Shows the offer for one draw and answers when the player presses its button. The constructor
 * composes three text lines and a button caption from the draw kind, the balance and the store's
 * prices, and only then lays them out, because the layout reads those strings. For the single coin
 * draws a timer also fills a hidden countdown label or, once the free draw is due, empties the
 * dialog.
 */
#include "Common/DialogForGacha.h"

#include "Common/CaptionButton.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Sprite.h"

using engine::Vec2;

namespace {
constexpr const char* kWindow = "fr_window2.png";
constexpr float kWindowScale = 2;
constexpr Vec2 kButtonAt{0, -180};
constexpr Vec2 kCaptionAt{-2, -177};
constexpr float kLineFontSize = 30;
struct LinePlace {
    engine::Size box;
    Vec2 at;
};
// Indexed together with m_lines, so both arrays must keep the same length.
constexpr std::array<LinePlace, 3> kLinePlaces{{{{460, 130}, {0, 80}}, {{560, 130}, {0, -10}}, {{560, 130}, {0, -80}}}};
constexpr Vec2 kCountdownAt{10, 40};
constexpr engine::Size kCountdownBox{400, 44};
constexpr int kLabelZ = 1;
constexpr float kFirstTickSeconds = 0.1F;
constexpr float kTickSeconds = 1;
constexpr int kTenDraws = 10;

/// The weapon draws name their prizes and the shop in texts of their own.
constexpr std::array<std::pair<std::string_view, const char*>, 3> kWeaponTexts{{
    {"qiuliangjiang", "抽良器"},
    {"gachatip6", "抽神器"},
    {"gachaDlgTip11", "购买"},
}};

// For a weapon draw the key is first looked up in kWeaponTexts; a key without an entry there, such
// as gachaTip2, falls back to the localized text that the card draws use.
std::string text(const char* key, bool weapon) {
    if (weapon)
        for (const auto& [cardKey, weaponText] : kWeaponTexts)
            if (cardKey == key)
                return weaponText;
    return localized(key);
}

std::string joined(const char* before, int number, const char* after, bool weapon) {
    return text(before, weapon) + std::to_string(number) + (after ? text(after, weapon) : std::string{});
}

bool countsDown(int kind) {
    return kind == GachaDialogType_CoinOne || kind == GachaDialogType_CoinOneToo ||
           kind == GachaDialogType_WeaponCoinOne || kind == GachaDialogType_WeaponCoinOneToo;
}
} // namespace

DialogForGacha::DialogForGacha(Answer<DialogForGachaRet> answer, int amount, int kind) : m_answer(std::move(answer)) {
    CGameData& store = *CGameData::Inst();
    if (countsDown(kind)) {
        // Its reply brings the player's latest free-draw time.
        store.reqlistRequest();
        const std::optional<CUserInfo> player = store.getUsrInfo();
        if (!player)
            return;
        m_freeDrawTime = player->free_draw_time;
        schedule(&DialogForGacha::updateTime, kFirstTickSeconds);
    }
    compose(amount, kind);
    enableTouch(0, engine::TouchMode::Swallow);
    layOut();
}

void DialogForGacha::compose(int amount, int kind) {
    const CommonInfo prices = CGameData::Inst()->getCommonInfo();
    // The weapon kinds are 4 to 7, 10, 11 and 19. Only the first four form a range, so a new
    // weapon kind outside it needs its own test or it gets the card prices.
    const bool weapon = (kind >= GachaDialogType_WeaponPointOne && kind <= GachaDialogType_WeaponCoinTen) ||
                        kind == GachaDialogType_WeaponPointOneToo || kind == GachaDialogType_WeaponCoinOneToo ||
                        kind == GachaDialogType_WeaponFree;
    const int pointPrice = weapon ? prices.weapon_cost_pt : prices.gacha_cost_pt;
    const int coinPrice = weapon ? prices.weapon_cost_coin : prices.gacha_cost_coin;
    switch (kind) {
    case GachaDialogType_PointOne:
    case GachaDialogType_PointOneToo:
    case GachaDialogType_WeaponPointOne:
    case GachaDialogType_WeaponPointOneToo:
    case GachaDialogType_PointTen:
    case GachaDialogType_WeaponPointTen: {
        const bool ten = kind == GachaDialogType_PointTen || kind == GachaDialogType_WeaponPointTen;
        // For ten draws the price is that of the whole bundle, so draws counts bundles. With 100
        // for one draw and a balance of 2500, the bundle price is 1000 and draws is 2.
        const int price = pointPrice * (ten ? kTenDraws : 1);
        // A price of 0 allows no count of draws.
        const int draws = price > 0 ? amount / price : 0;
        m_lines = {joined("gachaDlgTip1", price, "gachaDlgTip2", weapon),
                   joined("gachaDlgTip3", amount, nullptr, weapon),
                   joined("gachaDlgTip4", draws, "qiuliangjiang", weapon)};
        // Too small a balance leaves the caption empty, and layOut then shows no button: the point
        // draws offer no way to the shop.
        if (amount >= price)
            m_button = text("gachaTip2", weapon);
        break;
    }
    case GachaDialogType_CoinOne:
    case GachaDialogType_CoinOneToo:
    case GachaDialogType_WeaponCoinOne:
    case GachaDialogType_WeaponCoinOneToo: {
        const bool short_ = amount < coinPrice;
        m_lines = {text("gachatip6", weapon), joined("gachaDlgTip8", amount, "gachaDlgTip7", weapon),
                   text(short_ ? "gachatip8" : "gachatip7", weapon)};
        m_button = text(short_ ? "gachaDlgTip11" : "gachaTip2", weapon);
        break;
    }
    case GachaDialogType_CoinTen:
    case GachaDialogType_WeaponCoinTen: {
        const int price = coinPrice * kTenDraws;
        const bool short_ = amount < price;
        m_lines = {joined("gachaDlgTip6", price, "gachaDlgTip7", weapon),
                   joined("gachaDlgTip8", amount, "gachaDlgTip7", weapon),
                   text(short_ ? "gachaDlgTip10" : "gachaDlgTip9", weapon)};
        m_button = text(short_ ? "gachaDlgTip11" : "gachaTip2", weapon);
        break;
    }
    // A free draw uses neither price nor balance.
    case GachaDialogType_FreeSuper:
    case GachaDialogType_WeaponFree:
        m_lines = {text("gachatip6", weapon), text("gachatip9", weapon), text("gachaDlgTip9", weapon)};
        m_button = text("gachaTip2", weapon);
        break;
    // An unknown kind keeps its lines and caption empty, so no button appears.
    default:
        break;
    }
}

void DialogForGacha::layOut() {
    addChild(engine::Sprite::fromFile(kWindow))->setScale(kWindowScale);
    if (!m_button.empty() && m_answer)
        addCaptionedPicture(*this, kButtonPicture, kButtonAt, kButtonTag, m_button, kCaptionAt);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        auto line =
            addChild(TextNode::shadowed(m_lines[i], kLinePlaces[i].box, engine::Align::Centre, kLineFontSize), kLabelZ);
        line->setPosition(kLinePlaces[i].at);
    }
    // Stays hidden until a tick has a time to show.
    m_countdown = addChild(TextNode::shadowed("", kCountdownBox, engine::Align::Centre, kLineFontSize), kLabelZ);
    m_countdown->setPosition(kCountdownAt);
    m_countdown->setVisible(false);
}

void DialogForGacha::updateTime(float /*elapsed*/) {
    // The timer is taken off and set again at each tick, which turns the short first interval into
    // the one-second one and ends the ticking on the early return below.
    unschedule(&DialogForGacha::updateTime);
    CGameData& store = *CGameData::Inst();
    const int now = store.getCurrentTime();
    // The subtraction is done in 64 bits so that it cannot overflow. With a last free draw at
    // 1000000 the next is due from 1259220; at 1259219 one second is still left.
    if (std::int64_t{now} - m_freeDrawTime >= kFreeDrawPeriod) {
        // The free draw is due: the draw tab replaces this offer.
        removeAllChildren();
        m_countdown = nullptr;
        disableTouch();
        return;
    }
    if (m_countdown) {
        m_countdown->setString(store.getCountDownLongTimeStr(now, std::int64_t{m_freeDrawTime} + kFreeDrawPeriod) +
                               localized("gachatip11"));
        m_countdown->setVisible(true);
    }
    schedule(&DialogForGacha::updateTime, kTickSeconds);
}

bool DialogForGacha::onTouchBegan(const engine::Touch& touch) {
    if (touchesChild(*this, kButtonTag, toNodeSpace(touch.position))) {
        // The answer is the same whether the caption offers the draw or the shop, so the listener
        // must tell the two apart itself.
        m_ret.confirm = true;
        m_answer(m_ret);
    }
    return true;
}

void DialogForGacha::onExit() {
    unschedule(&DialogForGacha::updateTime);
    removeAllChildren();
    m_countdown = nullptr;
}
