#include "Main/MainScene.h"

#include "Main/CBottomPanel.h"

#include "Common/ClickSound.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
constexpr int kTutorialDrawStep = 4;
constexpr int kTutorialGeneralsStep = 5;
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
    return engine::firstBytes(localized(key), kWarningLimit);
}

bool boxIsFull(bool rebuild) {
    CGameData& store = *CGameData::Inst();
    const std::optional<CUserInfo> player = store.getUsrInfo();
    const auto cards = store.getUserCards(rebuild).size();
    return player && cards >= player->max_card_num;
}
} // namespace

void MainScene::cbBottomPanel(const CBottomPanelRet& ret) {
    CGameData& store = *CGameData::Inst();
    const int tab = ret.tab;
    switch (tab) {
    case enBottomTab_General:
        m_pNextScreen = m_pGeneral.get();
        if (!store.chkLogin() && store.getNewbieStep() == kTutorialGeneralsStep) {
            removeChildByTag(kGeneralsPromptTag);
            removeChildByTag(kArrowTag);
            leaveCurrent();
            makeCurrent(m_pGeneral.get(), true);
            m_pGeneral->enterTeamInf();
            enableBottomPanel(false);
            m_lastTab = tab;
            return;
        }
        break;
    case enBottomTab_Gacha:
    case enBottomTab_Shop:
    case enBottomTab_Friend:
    case enBottomTab_Other:
        m_pNextScreen = screen(tab);
        break;
    default:
        if (m_lastTab != enBottomTab_Arena) {
            if (m_pCurScreen != m_pArena.get())
                leaveCurrent();
            m_pNextScreen = m_pArena.get();
        }
        break;
    }
    m_lastTab = tab;

    if (!store.chkLogin()) {
        if (m_pNextScreen != m_pGacha.get() || store.getNewbieStep() != kTutorialDrawStep)
            return;
        removeChildByTag(kDrawPromptTag);
        removeChildByTag(kArrowTag);
    }
    leaveCurrent();
    if (m_warnings[kPackFull])
        for (auto& dialog : m_warnings)
            if (dialog)
                dialog->setScale(0);

    playClick();
    if ((m_pNextScreen == m_pArena.get() || m_pNextScreen == m_pGacha.get()) && boxIsFull(true)) {
        showFullPackDlg();
        return;
    }
    makeCurrent(m_pNextScreen, true);
}

void MainScene::showWarning(Warning warning, const std::string& title, const std::string& text, int type) {
    enableBottomPanel(false);
    auto& dialog = m_warnings.at(warning);
    if (!dialog) {
        dialog = addChild(engine::make<Dialog2>(answerTo(this, &MainScene::dl2CallBack), title, text,
                                                static_cast<Dialog2Type>(type)));
        dialog->setPosition(kDesignCentre);
    }
    dialog->setScale(0);
    dialog->stopAllActions();
    dialog->runAction(engine::act::scaleTo(kPopUpSeconds, 1));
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
    dialog = nullptr;
}

void MainScene::dl2CallBack(const Dialog2Ret& answer) {
    enableBottomPanel(true);
    // The screen that showed the warning is left, so that it is not drawn under the one the answer opens.
    const auto openInstead = [this](CUiLayerBase* next) {
        if (m_pCurScreen != next)
            leaveCurrent();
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
        closeWarning(kPackFull);
        break;
    }
}

void MainScene::goToShop() {
    playClick();
    if (m_pCurScreen == m_pShop.get())
        return;
    leaveCurrent();
    makeCurrent(m_pShop.get(), false);
    m_pShop->beginCoinShop();
}

void MainScene::shopCoinList() {
    makeCurrent(m_pShop.get(), false);
    m_pShop->beginCoinShop();
}

void MainScene::gotoOtherMain() {
    playClick();
    leaveCurrent();
    makeCurrent(m_pOther.get(), true);
}

void MainScene::goToGeneral() {
    if (m_pCurScreen == m_pGeneral.get())
        return;
    leaveCurrent();
    makeCurrent(m_pGeneral.get(), true);
    playClick();
}

void MainScene::refreshArena() {
    if (m_pCurScreen != m_pArena.get())
        return;
    m_pArena->exit();
    m_pArena->enter();
}

void MainScene::enterpvplayer() {
    makeCurrent(m_pFriend.get(), false);
    m_pFriend->enterPvplayer();
}

void MainScene::enterhudonglayer() {
    makeCurrent(m_pFriend.get(), true);
}

void MainScene::enterJJClayer() {
    makeCurrent(m_pFriend.get(), false);
    m_pFriend->enterJJC();
}

void MainScene::showpvpMngr() {
    m_pPvpPanel->show();
}

void MainScene::setGenRangeBtnIsVisble(bool visible) {
    m_pGeneral->setRangeBtnIsVisble(visible);
}

void MainScene::setGachaInfoHide() {
    m_pGacha->hideGachaInfo();
}

bool MainScene::getIsJustLeave() const {
    return m_pArena->getIsJustLeaveFight();
}

void MainScene::setIsJustLeave(bool justLeft) {
    m_pArena->setIsJustLeaveFight(justLeft);
}

void MainScene::showWeiboPublishInfoWithType(int type) {
    m_pWeibo->setScale(1);
    m_pWeibo->showPublishViewWithType(type);
}

namespace {
constexpr engine::Color kTitleNumberColor{255, 255, 0};
constexpr engine::Size kTitleNumberBox{310, 24};
constexpr float kTitleNumberFontSize = 24;
constexpr Vec2 kTitlePictureAt{320, 766};
constexpr Vec2 kTitleNoAt{185, 780};
constexpr Vec2 kTitleNumberAt{185, 760};
constexpr engine::Size kTitleNameBox{310, 40};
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
    if (tipType >= 1 && tipType <= kLastCategoryTip)
        return localized(engine::format("mainSceneTip%d", tipType));
    return tipType == kSkillTip ? localized("uplv_skill") : std::string();
}
} // namespace

void MainScene::setTitle(int cardNumber, int stars, const std::string& name, int tipType) {
    if (cardNumber == 0) {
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
        const float x = kStarsCentreX - width * static_cast<float>(stars - 1) / 2 + width * static_cast<float>(star);
        add(picture, {x, kStarsY}, 0);
    }
    auto tip = TextNode::shadowed(titleTip(tipType), kTipBox, engine::Align::Left, kTipFontSize);
    add(tip, kTipAt, 1);
}
