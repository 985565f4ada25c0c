/*
 * Runs the menu shown over a battle and reports the player's choice to its listener. Item presses
 * arrive in callBackMenu, which opens the settings panel or the give-up question, or answers at
 * once. While the panel or the question is open the menu is disabled, and setCallBack or
 * exitCallBack enables it again, so the menu's enabled flag is the state that keeps a second
 * choice from starting.
 */
#include "Common/FightPauseMenu.h"

#include "Common/CaptionButton.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Log.h"

#include <array>

using engine::Vec2;

namespace {
constexpr int kShadeOpacity = 170;
constexpr const char* kItemPicture = "fr_long button.png";
constexpr CaptionStyle kItemCaption{{0, 0}, engine::Align::Left, 40, {0.5, 0.5}};
constexpr Vec2 kItemCaptionAt{92, 37};
constexpr Vec2 kMenuAt{320, 100};
constexpr Vec2 kTitleAt{320, 750};
constexpr float kTitleFontSize = 50;
/// The settings panel waits right of the screen.
constexpr Vec2 kSettingsAway{1040, 0};
constexpr Vec2 kSettingsShown{0, 0};

struct Item {
    int tag = 0;
    const char* key = nullptr;
    Vec2 at;
};
// Offsets from kMenuAt: the settings item ends up at x 320 - 100 = 220 and y 100 + 400 = 500.
constexpr std::array<Item, 3> kItems{{
    {FightPauseMenu::kSettingsTag, "otherMainTip2", {-100, 400}},
    {FightPauseMenu::kExitTag, "exit", {-100, 300}},
    {FightPauseMenu::kBackTag, "backTip", {-100, 200}},
}};

FightPauseMenu::SettingsPanelMaker& settingsPanelMaker() {
    // Shared by all menus and built on first use, so a maker can be registered before any menu
    // exists. A menu reads it once, in its constructor.
    static FightPauseMenu::SettingsPanelMaker maker;
    return maker;
}
} // namespace

void FightPauseMenu::setSettingsPanelMaker(SettingsPanelMaker maker) {
    settingsPanelMaker() = std::move(maker);
}

FightPauseMenu::FightPauseMenu(Answer<FightPauseMenuRet> answer) : m_answer(std::move(answer)) {
    addChild(engine::make<engine::ColorLayer>(engine::kBlack, kShadeOpacity, kDesignSize));
    enableTouch(kTouchPriorityPauseMenu, engine::TouchMode::Swallow);

    std::vector<engine::Ref<engine::MenuItem>> items;
    for (const Item& entry : kItems) {
        auto item = captionItem(kItemPicture, localized(entry.key), kItemCaptionAt, kItemCaption,
                                [this, tag = entry.tag] { callBackMenu(tag); });
        item->setTag(entry.tag);
        item->setAnchorPoint({0, 0});
        item->setPosition(entry.at);
        items.push_back(std::move(item));
    }
    m_menu = addChild(engine::make<engine::Menu>(items));
    m_menu->setPosition(kMenuAt);

    if (const auto& maker = settingsPanelMaker()) {
        // The callback holds a bare this, so the panel must not call it after the menu is gone. A
        // maker may return null, and the settings item then does nothing.
        m_settings = maker([this] { setCallBack(); });
        if (m_settings) {
            addChild(m_settings);
            m_settings->setPosition(kSettingsAway);
        }
    }
    // Added after the settings panel, so drawn over it; the panel and the question stay lower on the screen.
    m_title = addChild(TextNode::shadowed("", {}, engine::Align::Left, kTitleFontSize));
    m_title->setPosition(kTitleAt);
}

void FightPauseMenu::setTitleString(const std::string& title) {
    if (m_title)
        m_title->setString(title);
}

void FightPauseMenu::callBackMenu(int tag) {
    LOG_TRACE("pauseMenu %d", tag);
    if (tag == kSettingsTag) {
        if (!m_settings)
            return;
        m_menu->setEnabled(false);
        slideIn(*m_settings, kSettingsShown);
        return;
    }
    if (tag == kExitTag) {
        // A newbie's press is ignored and the menu stays enabled.
        if (CGameData::Inst()->isNewbie())
            return;
        if (!m_confirmation) {
            m_confirmation = addChild(engine::make<Dialog2>(answerTo(this, &FightPauseMenu::exitCallBack), std::nullopt,
                                                            localized("exit_prompt"), Dialog2Type_OkCancel));
            popUpElastic(*m_confirmation);
        }
        m_menu->setEnabled(false);
        return;
    }
    // Any other tag goes to the listener unchanged, so going back reports 13.
    m_ret.action = tag;
    m_answer(m_ret);
}

void FightPauseMenu::setCallBack() {
    m_menu->setEnabled(true);
    if (m_settings)
        slideIn(*m_settings, kSettingsAway);
}

void FightPauseMenu::exitCallBack(const Dialog2Ret& answer) {
    if (m_confirmation) {
        m_confirmation->removeFromParent();
        m_confirmation = nullptr;
    }
    // A refusal returns to the menu without telling the listener.
    if (!answer.ok) {
        m_menu->setEnabled(true);
        return;
    }
    // The menu stays as it is under the battle's end dialog, which takes the touches from now on.
    m_ret.action = FightPauseMenuRet::kGiveUp;
    m_answer(m_ret);
}

void FightPauseMenu::onExit() {
    removeAllChildren();
}
