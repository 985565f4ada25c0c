/*
 * Keeps at most one dialog for each Warning in m_warnings: showWarning builds it on the first
 * request and pops the same one up again until it is answered. All the dialogs answer to
 * dl2CallBack, where the choice number alone decides which screen opens and which slot is emptied.
 * The bottom bar is disabled when a warning goes up and enabled again by its answer. setTitle
 * stands apart from this and tracks its nodes by a shared tag.
 */
#include "Main/MainScene.h"
#include "Main/TextLimit.h"

#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Text.h"

using engine::Vec2;

// The four warning dialogs that screens ask the main scene for, and the card title over the card detail view.

namespace {
constexpr std::size_t kWarningLimit = 99;

// The choices of the warning dialogs.
constexpr int kChoiceCostFull = 111;
constexpr int kChoiceFoodInTeam = 2012;
constexpr int kChoicePowerUp = 2013;
constexpr int kChoiceNoPowerUp = 2014;
constexpr int kChoiceEnlarge = 11;
constexpr int kChoicePowerUpSelect = 12;
constexpr int kChoiceSell = 13;

std::string warningText(std::string_view key) {
    return firstCharacters(localized(key), kWarningLimit);
}
} // namespace

// Without player data the box counts as not full, so no warning is raised. Reaching the limit is
// enough: with a max_card_num of 50, 50 cards give true and 49 give false.
bool MainScene::boxIsFull(bool rebuild) {
    CGameData& store = *CGameData::Inst();
    const std::optional<CUserInfo> player = store.getUsrInfo();
    const auto cards = store.getUserCards(rebuild).size();
    return player && cards >= player->max_card_num;
}

void MainScene::showWarning(Warning warning, const std::string& title, const std::string& text, int type) {
    enableBottomPanel(false);
    // A reference to the slot, so that the dialog built below is stored in m_warnings. While the
    // slot is filled, title, text and type are not used: the dialog already there is shown again.
    auto& dialog = m_warnings.at(warning);
    if (!dialog) {
        dialog = addChild(engine::make<Dialog2>(answerTo(this, &MainScene::dl2CallBack), title, text,
                                                static_cast<Dialog2Type>(type)));
    }
    // A dialog asked for again may still be moving from its last pop-up; that motion ends before a
    // new one starts.
    dialog->stopAllActions();
    popUp(*dialog);
}

void MainScene::showFullPackDlg() {
    // Nothing is shown while the box has room, so the bar must stay usable.
    if (!boxIsFull(false))
        return;
    const auto capacity = CGameData::Inst()->getUsrInfo().value_or(CUserInfo{}).max_card_num;
    const std::string text =
        warningText(localized("mainSceneTip9") + std::to_string(capacity) + localized("mainSceneTip10"));
    showWarning(kPackFull, warningText("mainSceneTip11"), text, Dialog2Type_PackFull);
}

void MainScene::showFullCostDlg() {
    showWarning(kCostFull, warningText("mainSceneTip13"), warningText("mainSceneTip12"), Dialog2Type_CostFull);
}

void MainScene::showFoodInTeam() {
    showWarning(kFoodInTeam, warningText("mainSceneTip15"), warningText("mainSceneTip14"), Dialog2Type_FoodInTeam);
}

void MainScene::showFoodUpThreeStars() {
    showWarning(kFoodUpThreeStars, warningText("alert"), warningText("mainSceneTip16"), Dialog2Type_OkCancelCode);
}

void MainScene::closeWarning(Warning warning) {
    auto& dialog = m_warnings.at(warning);
    if (dialog)
        dialog->removeFromParent();
    // Emptying the slot makes the next showWarning build a new dialog with fresh texts, such as a
    // capacity that has grown since.
    dialog = nullptr;
}

void MainScene::dl2CallBack(const Dialog2Ret& answer) {
    enableBottomPanel(true);
    // The screen below the warning has either been left already, by the tab switch that found the box full, or still
    // shows what the warning was about: it is put out of sight, not left again, so that the screen the answer opens
    // is not drawn over it.
    const auto openInstead = [this](CUiLayerBase* next) {
        // m_pCurScreen must still be the screen being left, so the parking comes before
        // makeCurrent. A screen that is about to be opened again is not parked.
        if (m_pCurScreen && m_pCurScreen != next)
            m_pCurScreen->setPosition(kParkedPos);
        makeCurrent(next, false);
    };
    switch (answer.choice) {
    case kChoiceCostFull:
        openInstead(m_pGeneral.get());
        m_pGeneral->enterTeamInf();
        closeWarning(kCostFull);
        break;
    case kChoiceFoodInTeam:
        openInstead(m_pGeneral.get());
        m_pGeneral->enterTeamInf();
        closeWarning(kFoodInTeam);
        break;
    case kChoicePowerUp:
        openInstead(m_pGeneral.get());
        m_pGeneral->beginPwUp();
        closeWarning(kFoodUpThreeStars);
        break;
    case kChoiceNoPowerUp:
        openInstead(m_pGeneral.get());
        closeWarning(kFoodUpThreeStars);
        break;
    case kChoiceEnlarge:
        openInstead(m_pShop.get());
        m_pShop->beginBoxEnlarge();
        closeWarning(kPackFull);
        break;
    case kChoicePowerUpSelect:
        openInstead(m_pGeneral.get());
        m_pGeneral->enterPwUpSel();
        closeWarning(kPackFull);
        break;
    case kChoiceSell:
        openInstead(m_pGeneral.get());
        m_pGeneral->enterCardSell();
        closeWarning(kPackFull);
        break;
    default:
        // Any other choice opens no screen. closeWarning accepts an empty slot, so this works even
        // when no pack warning is up.
        closeWarning(kPackFull);
        break;
    }
}

namespace {
constexpr engine::Color kTitleNumberColor{255, 255, 0};
constexpr engine::Size kTitleNumberBox{310, 24};
constexpr float kTitleNumberFontSize = 24;
constexpr Vec2 kTitlePictureAt{320, 766};
constexpr Vec2 kTitleNoAt{185, 780};
constexpr Vec2 kTitleNumberAt{185, 760};
// Centred on the bar, the name ends short of the number at its left: a longer one shrinks rather than run into it.
constexpr engine::Size kTitleNameBox{200, 40};
constexpr float kTitleNameFontSize = 42;
constexpr Vec2 kTitleNameAt{320, 770};
constexpr float kStarsY = 715;
constexpr float kStarsCentreX = 320;
constexpr engine::Size kTipBox{310, 20};
constexpr float kTipFontSize = 20;
constexpr Vec2 kTipAt{180, 710};
constexpr int kLastCategoryTip = 8;
constexpr int kSkillTip = 9;

std::string titleTip(int tipType) {
    // Types 1 to 8 become part of the key, so 3 gives mainSceneTip3; 9 has a key of its own, and
    // any other number gives an empty text.
    if (tipType >= 1 && tipType <= kLastCategoryTip)
        return localized(engine::format("mainSceneTip%d", tipType));
    return tipType == kSkillTip ? localized("uplv_skill") : std::string();
}
} // namespace

void MainScene::setTitle(int cardNumber, int stars, const std::string& name, int tipType) {
    if (cardNumber == 0) {
        // Every node of a title carries the same tag, and their number depends on the stars, so
        // removal repeats until none is found.
        while (childByTag(kCardTitleTag))
            removeChildByTag(kCardTitleTag);
        return;
    }
    const auto add = [this](engine::Ref<engine::Node> node, Vec2 at, int z) {
        node->setPosition(at);
        addChild(node, z, kCardTitleTag);
    };
    add(engine::Sprite::fromFile("user_scene_display.png"), kTitlePictureAt, 0);
    add(TextNode::shadowed("No", kTitleNumberBox, engine::Align::Centre, kTitleNumberFontSize, kTitleNumberColor),
        kTitleNoAt, 1);
    add(TextNode::shadowed(std::to_string(cardNumber), kTitleNumberBox, engine::Align::Centre, kTitleNumberFontSize,
                           kTitleNumberColor),
        kTitleNumberAt, 1);
    add(TextNode::shadowed(name, kTitleNameBox, engine::Align::Centre, kTitleNameFontSize), kTitleNameAt, 1);
    for (int star = 0; star < stars; ++star) {
        auto picture = engine::Sprite::fromFile("user_star.png");
        const float width = picture->contentSize().width;
        // The row is centred on x 320: 3 stars 40 points wide are placed at 280, 320 and 360, and
        // 4 stars at 260, 300, 340 and 380.
        const float x = kStarsCentreX - width * static_cast<float>(stars - 1) / 2 + width * static_cast<float>(star);
        add(picture, {x, kStarsY}, 0);
    }
    auto tip = TextNode::shadowed(titleTip(tipType), kTipBox, engine::Align::Left, kTipFontSize);
    add(tip, kTipAt, 1);
}
