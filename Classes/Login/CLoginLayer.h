#pragma once

#include "Common/CUiLayerBase.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <optional>

class CommDlg;
class Dialog2;
class TextNode;
struct BridgeEvent;
struct CommDlgRet;

/// The login screen: one button that asks the platform for its login, the exchange of the platform's session
/// for the game's account, and the session request. It takes every touch that reaches it.
class CLoginLayer : public CUiLayerBase {
public:
    static constexpr float kPollSeconds = 1;

    CLoginLayer();
    ~CLoginLayer() override;

    void enter() override;
    void exit() override {}

    /// Sends the session request for the stored account; the main scene takes over on success.
    void beginLogin();
    void sendLoginFromFile();
    void loginFailed();

    void cbBtnLogin();
    void cbLogin(float elapsed);
    void netError(const CommDlgRet& ret);
    void netError2();
    void cbCommDlg(const CommDlgRet& ret);

    engine::MenuItem* loginButton() const { return m_pLoginBtn.get(); }
    engine::Menu* menu() const { return m_pMenu.get(); }
    TextNode* statusLabel() const { return m_pStatus.get(); }
    CommDlg* dialog() const { return m_pCommDlg.get(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void update(float elapsed) override;
    void onExit() override;

private:
    void startPicClick();
    void enterLogin();
    void ucLoginWithSid();
    void reqUCIDWithSid();
    void backToButton();
    void showConnecting(void (CLoginLayer::*answer)(const CommDlgRet&));
    void showRetry(void (CLoginLayer::*answer)(const CommDlgRet&));
    void retryLogin(const CommDlgRet& ret);

    engine::Ref<CommDlg> m_pCommDlg;
    engine::Ref<Dialog2> m_pConfirmDlg;
    bool m_bShowKeyboard = false;
    engine::Ref<engine::MenuItem> m_pLoginBtn;
    engine::Ref<TextNode> m_pStatus;
    engine::Ref<engine::Sprite> m_pBackground;
    engine::Ref<engine::Menu> m_pMenu;
};

/// The account id in the platform exchange's reply, or none when the reply lacks it.
std::optional<int> exchangedAccountId();
