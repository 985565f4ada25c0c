#pragma once

#include "Common/Answer.h"

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

class TextNode;

struct CBottomPanelRet {
    /// The pressed tab, an `enBottomTab`.
    int tab = -1;
};

/// The bottom navigation bar: six tab buttons, the friend-request and friend-point badges, and a dimming layer
/// that shows while tab switching is disabled.
class CBottomPanel : public engine::Layer {
public:
    static constexpr int kDimTag = 170;
    static constexpr int kTabCount = 6;

    explicit CBottomPanel(Answer<CBottomPanelRet> answer);

    void menuCallback(int tab);
    void setEnable(bool enable);
    bool isEnabled() const { return m_bEnabled; }
    /// Redraws both badges.
    void showTips();
    /// Slides the buttons out of sight, below the bar.
    void switchMenu();
    /// Shows the server's last message on the bar.
    void showUid();
    TextNode* errorLine() const { return m_pErrorLine.get(); }

    /// The button of a tab, in the bar's space.
    engine::MenuItem* button(int tab) const;
    engine::Sprite* friendBadge() const { return m_pFriendTip.get(); }
    engine::Sprite* gachaBadge() const { return m_pGachaTip.get(); }

protected:
    void onExit() override;

private:
    void build();
    engine::Ref<engine::Sprite> addBadge(int count, engine::Vec2 at);

    Answer<CBottomPanelRet> m_answer;
    CBottomPanelRet m_ret;
    engine::Ref<engine::MenuItem> m_pFriendBtn;
    engine::Ref<engine::Menu> m_pMenu;
    engine::Ref<engine::Sprite> m_pFriendTip;
    engine::Ref<engine::Sprite> m_pGachaTip;
    engine::Ref<TextNode> m_pErrorLine;
    bool m_bEnabled = true;
};

/// A badge's text: the count up to 9, then "N".
std::string badgeText(int count);
