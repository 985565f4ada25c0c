/*
 * Leads a new player from the choice of a kingdom through its confirmation and a nickname to the
 * request that reports both. Each step puts its dialog over the one before, and the callbacks move
 * the player on or back. The chosen kingdom and name are kept in members, so that the request can
 * be repeated. After sending, update polls the shared request status until the request has ended.
 */
#include "Login/NewbieLayer.h"

#include "Login/NickNameDlg.h"
#include "Login/ShowSelCountry.h"

#include "Common/CommDlg.h"
#include "Common/Layout.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/RequestStatus.h"

#include "engine/Action.h"
#include "engine/Menu.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"

#include <array>

using engine::Vec2;

namespace {
// One kingdom's place in the menu. The Y values are lower edges, as the buttons are anchored at
// their lower left corner.
struct Row {
    int kingdom;
    float headY;
    float buttonY;
    float textHeight;
};
/// Top to bottom; each row is a head button and a long button, tagged in that order from 4097.
constexpr std::array<Row, 3> kRows{{{2, 590, 668, 80}, {1, 335, 420, 74}, {3, 80, 162, 80}}};
constexpr float kHeadX = 85;
constexpr float kButtonX = 344;
constexpr float kTextWidth = 188;
constexpr float kFontSize = 36;
constexpr Vec2 kHeadlineAt{0, 830};
constexpr engine::Size kHeadlineBox{640, 80};

constexpr int kDarkOpacity = 128;
constexpr int kDarkZ = 10;
constexpr int kDialogZ = 20;
constexpr int kConnectingZ = 1000;
constexpr float kSlideSeconds = 0.5F;
constexpr float kSlidePeriod = 0.9F;
constexpr Vec2 kConfirmFrom{640, 0};
constexpr Vec2 kNicknameFrom{640, 480};
constexpr const char* kLongButton = "fr_long button.png";

void slideFrom(engine::Node& node, Vec2 from, Vec2 to) {
    node.setPosition(from);
    node.runAction(engine::act::elasticOut(engine::act::moveTo(kSlideSeconds, to), kSlidePeriod));
}
} // namespace

void NewbieLayer::show() {
    removeAllChildren();
    std::vector<engine::Ref<engine::MenuItem>> items;
    int tag = kFirstButtonTag;
    for (const Row& row : kRows) {
        // Every number in kRows must be one that kingdomByNumber knows, as the result is used at
        // once.
        const Kingdom* kingdom = kingdomByNumber(row.kingdom);
        const auto item = [&](const char* picture, Vec2 at) {
            // A copy for the callback: tag itself goes on counting and ends with this call of
            // show.
            const int itemTag = tag++;
            auto button = engine::make<engine::MenuItem>(
                engine::MenuItem::Looks{engine::Sprite::fromFile(picture), engine::Sprite::fromFile(picture)},
                [this, itemTag] { btnCallback(itemTag); });
            button->setTag(itemTag);
            button->setAnchorPoint({0, 0});
            button->setPosition(at);
            items.push_back(button);
            return button;
        };
        item(kingdom->head, {kHeadX, row.headY});
        auto long_ = item(kLongButton, {kButtonX, row.buttonY});
        auto name = long_->addChild(TextNode::shadowed(localized(kingdom->nameKey), {kTextWidth, row.textHeight},
                                                       engine::Align::Centre, kFontSize),
                                    2);
        name->setAnchorPoint({0, 0});
        name->setPosition({0, 0});
    }
    addChild(engine::make<engine::Menu>(items), 0, kMenuTag)->setPosition({0, 0});
    auto headline =
        addChild(TextNode::shadowed(localized("newBieLayerTip4"), kHeadlineBox, engine::Align::Centre, kFontSize), 2);
    headline->setAnchorPoint({0, 0});
    headline->setPosition(kHeadlineAt);
}

void NewbieLayer::btnCallback(int tag) {
    // Both buttons of a row give the same index: tags 4099 and 4100 give 2 / 2 and 3 / 2, both 1,
    // which is the row of kingdom 1. Tags from 4103 on give 3 or more and are ignored.
    const auto row = static_cast<std::size_t>((tag - kFirstButtonTag) / 2);
    if (row >= kRows.size())
        return;
    m_country = kRows.at(row).kingdom;
    addChild(engine::make<engine::ColorLayer>(engine::kBlack, kDarkOpacity, kDesignSize), kDarkZ, kDarkTag);
    if (!m_pSelCountry) {
        m_pSelCountry = addChild(engine::make<ShowSelCountry>(answerTo(this, &NewbieLayer::cbShowSelCtry)), kDialogZ);
        m_pSelCountry->show(m_country);
        slideFrom(*m_pSelCountry, kConfirmFrom, {0, 0});
    }
    // The menu is moved out of the way instead of removed, so that a refusal only has to move it
    // back.
    if (auto* menu = childByTag(kMenuTag))
        menu->setPosition(kParkedPos);
}

void NewbieLayer::cbShowSelCtry(const ShowSelCtryRet& ret) {
    if (ret.confirmed) {
        // A second confirmation while the nickname dialog is open makes no other one.
        if (!m_pNickName) {
            m_pNickName = engine::make<NickNameDlg>([this](NickNameDlg& dialog) { cbGetNickName(dialog); });
            m_pNickName->show();
            addChild(m_pNickName, kDialogZ);
            slideFrom(*m_pNickName, kNicknameFrom, kDesignCentre);
        }
        return;
    }
    if (m_pSelCountry)
        m_pSelCountry->removeFromParent();
    m_pSelCountry = nullptr;
    // btnCallback adds a dark layer for each accepted tag, even when a confirmation is already
    // open, so there may be several.
    while (childByTag(kDarkTag))
        removeChildByTag(kDarkTag);
    if (auto* menu = childByTag(kMenuTag))
        menu->setPosition({0, 0});
}

void NewbieLayer::cbGetNickName(NickNameDlg& dialog) {
    const std::optional<std::string> name = dialog.getText();
    if (!name)
        return;
    // Kept, since cbCommDlg sends the same name again.
    m_nickName = *name;
    if (!ZVUtil::shareUtil()->isValidTextFieldString(m_nickName))
        return;
    sendNewbie();
}

void NewbieLayer::sendNewbie() {
    CGameData::Inst()->newbieRequest(m_country, 0, {}, m_nickName);
    scheduleUpdate();
}

void NewbieLayer::showConnecting() {
    m_pCommDlg =
        addChild(engine::make<CommDlg>(answerTo(this, &NewbieLayer::cbCommDlg), CommDlgType_Connecting), kConnectingZ);
    m_pCommDlg->setPosition(kDesignCentre);
}

// While the request runs, one connecting dialog is up and the bottom panel is off. Once it ends,
// the dialog goes, the panel is back on and the polling stops, whatever the outcome.
void NewbieLayer::update(float /*elapsed*/) {
    const int status = CGameData::Inst()->getReqStat();
    if (status == kReqStatRequesting) {
        if (!m_pCommDlg) {
            SceneHost::current().enableBottomPanel(false);
            showConnecting();
        }
        return;
    }
    if (m_pCommDlg) {
        m_pCommDlg->removeFromParent();
        m_pCommDlg = nullptr;
        SceneHost::current().enableBottomPanel(true);
    }
    unscheduleUpdate();
    // After a failure both dialogs stay, with a tip in the nickname dialog, so the player can
    // confirm the name again without choosing a kingdom anew.
    if (status != kReqStatOk) {
        if (m_pNickName)
            m_pNickName->setTips(localized("othertip4"));
        return;
    }
    if (m_pSelCountry)
        m_pSelCountry->removeFromParent();
    m_pSelCountry = nullptr;
    if (m_pNickName)
        m_pNickName->removeFromParent();
    m_pNickName = nullptr;
    SceneHost::current().newbieLogin();
}

// Sends the same choice again. The old dialog is removed before showConnecting, which overwrites
// m_pCommDlg.
void NewbieLayer::cbCommDlg(const CommDlgRet& /*ret*/) {
    if (m_pCommDlg)
        m_pCommDlg->removeFromParent();
    m_pCommDlg = nullptr;
    CGameData::Inst()->newbieRequest(m_country, 0, {}, m_nickName);
    showConnecting();
    scheduleUpdate();
}

void NewbieLayer::onExit() {
    // Done before dropUnused, so that the pictures of these children no longer count as used here.
    removeAllChildren();
    engine::pictures().dropUnused();
    Layer::onExit();
}
