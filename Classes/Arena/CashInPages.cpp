// The three pages of the result screen.
#include "Arena/CashInLayer.h"

#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace act = engine::act;
using engine::Vec2;

namespace {
constexpr Vec2 kBannerAt{320, 350};
constexpr float kBannerStartScale = 0.3F;
constexpr float kBannerGrowSeconds = 0.4F;
constexpr float kLineX = 100;
constexpr float kFirstLineY = 250;
constexpr float kAmountX = 410;
constexpr Vec2 kLeftAnchor{0, 0.5F};
constexpr engine::Color kLevelUpCoinColor{210, 36, 2};
constexpr engine::Color kFirstClearCoinColor{255, 204, 0};
constexpr Vec2 kFirstClearCaptionAt{100, 245};
constexpr Vec2 kFirstClearAmountAt{410, 250};
constexpr Vec2 kCardsCaptionAt{320, 302};

// The cards won stand in rows of five, or spread evenly when there are fewer.
constexpr int kCardsPerRow = 5;
constexpr int kCardWidth = 100;
// Full rows put cards at x 23, 146, 269, 392 and 515. The last one ends at 615, inside the page
// width of 640.
constexpr float kCardsFirstX = 23;
constexpr float kCardsSpacing = 123;
constexpr float kCardsTopY = 230;
constexpr float kCardsRowSpacing = 110;

// The anchor is the middle of the left edge, so the position gives where the text box begins and
// the height of its centre.
engine::Ref<TextNode> addLine(engine::Node& page, const std::string& text, engine::Size box, float fontSize, Vec2 at,
                              engine::Color color = engine::kWhite) {
    auto line = page.addChild(TextNode::shadowed(text, box, engine::Align::Left, fontSize, color));
    line->setAnchorPoint(kLeftAnchor);
    line->setPosition(at);
    return line;
}

void addBanner(engine::Node& page, const char* picture) {
    auto banner = page.addChild(engine::Sprite::fromFile(picture));
    banner->setPosition(kBannerAt);
    banner->setScale(kBannerStartScale);
    banner->runAction(act::scaleTo(kBannerGrowSeconds, 1));
}
} // namespace

// Lines are stacked downwards from y, and an optional line lowers y only when it is shown, so no
// gaps appear. With cost and stamina both raised the lines stand at 250, 195, 147 and 67; with
// neither, the fixed line is at 250 and the coins at 202.
void CashInLayer::showLvlUpInfo() {
    CGameData& store = *CGameData::Inst();
    m_page = Page_LevelUp;
    engine::Node& page = *m_pPageLayer;
    const CUserInfo now = store.getUsrInfo().value_or(CUserInfo{});
    // Without an earlier record the current one is compared with itself, so the cost and stamina
    // lines drop out.
    const CUserInfo before = m_before ? *m_before : now;
    float y = kFirstLineY;
    addBanner(page, "dengjitisheng.png");
    if (before.cost < now.cost) {
        addLine(page, localized("cashInLayerTip2") + std::to_string(now.cost), {400, 80}, 30, {kLineX, y});
        y -= 55;
    }
    addLine(page, localized("cashInLayerTip4"), {600, 40}, 30, {kLineX, y});
    y -= 48;
    if (before.max_stamina < now.max_stamina) {
        addLine(page, localized("cashInLayerTip5") + std::to_string(now.max_stamina), {600, 80}, 30, {kLineX, y});
        y -= 80;
    }
    if (const int coins = store.getLvlUpCoin(); coins > 0) {
        addLine(page, localized("cashInLayerTip6"), {400, 80}, 30, {kLineX, y});
        addLine(page, std::to_string(coins) + localized("arenaTip5"), {300, 80}, 40, {kAmountX, y}, kLevelUpCoinColor);
    }
}

// Adds to the page layer without emptying it, so a caller coming from another page has to clear
// that one first, as onTouchEnded does.
void CashInLayer::showTongguanInfo() {
    CGameData& store = *CGameData::Inst();
    m_page = Page_FirstClear;
    engine::Node& page = *m_pPageLayer;
    addBanner(page, "chucitongguan.png");
    addLine(page, localized("cashInLayerTip6"), {400, 80}, 30, kFirstClearCaptionAt);
    addLine(page, std::to_string(store.getCommonInfo().dungeon_clear_coin) + localized("arenaTip5"), {300, 80}, 50,
            kFirstClearAmountAt, kFirstClearCoinColor);
    store.maybeGotoAppstoreWeb();
}

void CashInLayer::showGetCardInfo() {
    const std::vector<int> cards = CGameData::Inst()->getTrophies();
    const int count = static_cast<int>(cards.size());
    // An empty page is never shown: the screen closes and the owner is told, just as after a touch
    // on the last page.
    if (count == 0) {
        close();
        return;
    }
    m_page = Page_Cards;
    engine::Node& page = *m_pPageLayer;
    auto caption =
        page.addChild(TextNode::shadowed(localized("cashInLayerTip1"), {600, 42}, engine::Align::Centre, 40));
    caption->setPosition(kCardsCaptionAt);
    // Shares the free width equally between the cards and both edges. Three cards leave 340 for
    // four gaps of 85, so they start at 85, 270 and 455. From five cards on the gap is not used.
    const int gap = (640 - kCardWidth * count) / (count + 1);
    for (int i = 0; i < count; ++i) {
        const std::string frame = engine::format("%d_head.png", cards[static_cast<std::size_t>(i)]);
        // A card without a picture is skipped, but its index still counts, so its place in the row
        // stays empty.
        if (!engine::pictures().hasFrame(frame))
            continue;
        const float x = count < kCardsPerRow ? static_cast<float>(gap + (i % count) * (gap + kCardWidth))
                                             : kCardsFirstX + static_cast<float>(i % kCardsPerRow) * kCardsSpacing;
        // The seventh card has index 6, which gives row 1 and column 1, so it stands at x 146 and
        // y 120.
        const int row = i / kCardsPerRow;
        const float y = kCardsTopY - kCardsRowSpacing * static_cast<float>(row);
        auto head = page.addChild(engine::Sprite::fromFrame(frame));
        // Anchored at the top left corner, so x and y give that corner and the card hangs down
        // from it.
        head->setAnchorPoint({0, 1});
        head->setPosition({x, y});
    }
}
