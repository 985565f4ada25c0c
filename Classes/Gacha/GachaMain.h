#pragma once

#include "Gacha/GachaTypes.h"

#include "Common/CUiLayerBase.h"
#include "Common/Results.h"

#include "Data/Records/Player.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CListLayer;
class CScrollBar;
class CShowCardInf;
class DialogForGacha;
class GachaGet;
class RequestPoller;
class TextNode;
class TitleBar;

/// The draw tab: friend-point and coin draws of one card or ten, the free super draw when it is due and the
/// tutorial's draw. A draw is followed by a new read of the owned cards, its reveal and then its result: the card's
/// detail, or the heads of the cards drawn with what the player can still afford.
class GachaMain : public CUiLayerBase {
public:
    static constexpr int kBackTag = 4;
    static constexpr int kConfirmTag = 281;
    static constexpr int kRevealTag = 10;
    static constexpr int kArrowTag = 43981;
    static constexpr int kTutorialInfoTag = 182;
    static constexpr int kTutorialEndTag = 82;
    /// Row tags of the option lists.
    static constexpr int kOneDrawTag = 1;
    static constexpr int kTenDrawTag = 2;

    GachaMain();
    ~GachaMain() override;

    void enter() override;
    void exit() override;

    /// The main view: the two big buttons.
    void enterGacha();
    void exitFriendOrUnusualGacha();
    /// Hides the drawn card's detail.
    void hideGachaInfo();

    // The buttons as the player presses them
    void FreeGachaMenu();
    void YuanbaoGachaMenu();
    void btnCallback();
    void enterFriendGacha(int tag);
    void enterUnusualGacha(int tag);
    void GetCardCallBack(int tag);
    /// The option list's own answer: its rows answer through their buttons.
    void cbListttt(const CListLayerRet& /*row*/) {}

    // The confirmations' answers
    void beginFriendGachaGet(const DialogForGachaRet& answer);
    void beginFriendGachaGetTen(const DialogForGachaRet& answer);
    void beginUnusualGachaGet(const DialogForGachaRet& answer);
    void beginUnusualGachaGetTen(const DialogForGachaRet& answer);
    void NewbiebeginUnusualGachaGet();

    /// The free draw's clock while the coin single draw is offered.
    void updateTime(float elapsed);
    /// The reveal has been closed.
    void backEnter();
    /// The friend-point draws the player can afford, on the friend-point button.
    void showTips();

    // What tests and tools look at
    GachaRequestState requestState() const { return m_state; }
    const std::string& drawnUcid() const { return m_ucid; }
    bool freeDrawDue() const { return m_freeDraw; }
    GachaGet* reveal() const { return m_reveal.get(); }
    DialogForGacha* confirmation() const;
    CShowCardInf* cardDetail() const { return m_cardInf.get(); }
    engine::Menu* resultGrid() const { return m_grid.get(); }
    CListLayer* optionList() const { return m_list.get(); }
    engine::Sprite* badge() const { return m_badge.get(); }
    TextNode* line(int number) const { return number == 1 ? m_line1.get() : m_line2.get(); }
    engine::MenuItem* friendButton() const { return m_friendItem.get(); }
    engine::MenuItem* coinButton() const { return m_coinItem.get(); }
    RequestPoller& poller() const { return *m_poller; }

private:
    // Views
    void innerExit();
    void removeGachaDlg();
    engine::Ref<engine::MenuItem> newBtn(const std::string& text, const std::string& picture,
                                         std::function<void()> pressed, engine::Vec2 at);
    void BtnAdd(const std::string& picture, int tag, int kind, const char* key);
    void showOptions(const char* titleKey);
    /// Slides the title in beside the back button, or to `to`.
    void titleIn(const std::string& text);
    void titleIn(const std::string& text, engine::Vec2 to);
    void backIn();
    void confirmIn(const char* titleKey);
    void openConfirmation(std::function<void(const DialogForGachaRet&)> answer, int amount, int kind);
    bool boxIsFull();
    void removeArrow();

    // Requests
    void request(GachaRequestState state);
    bool sendFor(GachaRequestState state);
    void succeeded(GachaRequestState state);
    void cancelled();
    bool sendTutorialDraw();
    void showReveal(int kind);

    // Results
    void showInf();
    void ShowCardInfo(GachaRequestState state, const std::string& title);
    void InitCard(int count);
    void showCard(std::function<void()> onClosed);
    void newbieGachaInfDlg();
    void cbNewbieInfDlg(const Dialog1Ret& answer);
    void newbieGachaEnd();
    void newbieAllEnd(const Dialog1Ret& answer);

    engine::Ref<TitleBar> m_title;
    engine::Ref<engine::MenuItem> m_friendItem;
    engine::Ref<engine::MenuItem> m_coinItem;
    engine::Ref<engine::Menu> m_buttons;
    engine::Ref<engine::MenuItem> m_backItem;
    engine::Ref<engine::Menu> m_backMenu;
    engine::Ref<CScrollBar> m_bar;
    engine::Ref<CListLayer> m_list;
    engine::Ref<TextNode> m_line1;
    engine::Ref<TextNode> m_line2;
    engine::Ref<engine::Sprite> m_badge;
    engine::Ref<engine::Menu> m_grid;
    engine::Ref<GachaGet> m_reveal;
    engine::Ref<CShowCardInf> m_cardInf;
    std::unique_ptr<RequestPoller> m_poller;

    GachaRequestState m_state = GachaRequestState_None;
    std::string m_ucid;
    std::optional<CUserInfo> m_player;
    int m_freeDrawTime = 0;
    bool m_freeDraw = false;
    /// The count that the single draws send and read back.
    int m_times = 1;
};
