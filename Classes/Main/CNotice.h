#pragma once

#include "Common/Answer.h"

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <string>

class TextNode;

enum enNoticeType {
    enNoticeType_Notice = 1,
    enNoticeType_LoginGift = 2,
    enNoticeType_LendInfo = 3,
    enNoticeType_GetInviteAward = 4,
    enNoticeType_InviteAward = 5,
};

struct CNoticeRet {
    /// OK always gives 1.
    int value = 0;
};

/// The full-screen notice board: a dimmed overlay with the board, a title and an OK button. The text of a
/// notice is shown by the platform's web view over the board; the reward views are drawn on the board itself.
/// It does not close itself: its listener shows the next notice or removes it.
class CNotice : public engine::Layer {
public:
    static constexpr int kZ = 2000;

    explicit CNotice(Answer<CNoticeRet> answer);
    ~CNotice() override;

    virtual void enterWithType(int type);
    /// Shows the board with that title, empty; the caller shows the body through `showWeb`.
    virtual void enterWithType2(const std::string& titleKey);
    /// Closes the web view.
    virtual void exit();

    void showWeb(const std::string& text, int viewType);
    void showWebUrl(const std::string& text) { showWeb(text, kWebViewNotice); }
    void showWebHtml(const std::string& text) { showWeb(text, kWebViewHtml); }
    void callBackMenu();

    TextNode* title() const { return m_pTitle.get(); }
    engine::Sprite* board() const { return m_pBoard.get(); }

    static constexpr int kWebViewNotice = 1;
    static constexpr int kWebViewHtml = 3;

protected:
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void setTitle(const std::string& text);
    void showNoticeGift();
    void showLendInfo();
    void showGetInviteAward();
    void showInviteAward();

    Answer<CNoticeRet> m_answer;
    CNoticeRet m_ret;
    engine::Ref<TextNode> m_pTitle;
    engine::Ref<engine::ColorLayer> m_pDark;
    engine::Ref<engine::Sprite> m_pBoard;
};
