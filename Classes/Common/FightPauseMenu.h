#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"

#include "engine/Layer.h"
#include "engine/Menu.h"

#include <functional>

class Dialog2;
class TextNode;

/// The menu over a battle: the settings panel, giving up after a confirmation, and back to the battle. It takes
/// every touch that its items and pop-ups leave, so nothing reaches the battle while it exists.
class FightPauseMenu : public engine::Layer {
public:
    static constexpr int kSettingsTag = 11;
    static constexpr int kExitTag = 12;
    static constexpr int kBackTag = 13;

    /// Makes the settings panel, which calls `closed` when the player closes it. The other tab provides it.
    using SettingsPanelMaker = std::function<engine::Ref<engine::Node>(std::function<void()> closed)>;
    static void setSettingsPanelMaker(SettingsPanelMaker maker);

    explicit FightPauseMenu(Answer<FightPauseMenuRet> answer);

    void setTitleString(const std::string& title);
    /// An item was pressed.
    void callBackMenu(int tag);
    /// The settings panel was closed.
    void setCallBack();
    /// The give-up question was answered.
    void exitCallBack(const Dialog2Ret& answer);

    bool isTakingChoices() const { return m_menu->isEnabled(); }
    Dialog2* confirmation() const { return m_confirmation.get(); }
    engine::Node* settingsPanel() const { return m_settings.get(); }
    engine::Menu& menu() const { return *m_menu; }

protected:
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onExit() override;

private:
    Answer<FightPauseMenuRet> m_answer;
    FightPauseMenuRet m_ret;
    engine::Ref<engine::Node> m_settings;
    engine::Ref<TextNode> m_title;
    engine::Ref<Dialog2> m_confirmation;
    engine::Ref<engine::Menu> m_menu;
};
