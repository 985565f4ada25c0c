#pragma once

#include "Other/OtherCardLayer.h"

#include "Common/CUiLayerBase.h"
#include "Common/RequestPoller.h"
#include "Common/Results.h"

#include "engine/Menu.h"
#include "engine/TextField.h"

#include <array>
#include <functional>
#include <string>

class CListLayer;
class CScrollBar;
class CShowCardInf;
class Dialog2;
class RaidersLayer;
class SettingLayer;
class TitleBar;
struct ActiveCode;
struct CSettingLayerRet;

class OtherMain;
/// The one other tab, while it exists.
inline OtherMain* m_otherMain = nullptr;

/// The other tab: the card album, the settings, the strategy guide, gift codes and the game notice.
class OtherMain : public CUiLayerBase {
public:
    // Tags of the menu rows.
    static constexpr int kAlbumRow = 0;
    static constexpr int kSettingsRow = 1;
    static constexpr int kGuideRow = 2;
    static constexpr int kGiftCodeRow = 3;
    static constexpr int kNoticeRow = 4;
    // Sub-screens, as the back button reads them.
    static constexpr int kSubSettings = 1;
    static constexpr int kSubAlbum = 2;
    static constexpr int kSubGuide = 3;
    /// The request kind of the collection.
    static constexpr int kCollectionRequest = 5;
    /// Where the title bar stands while the back button is shown: right of the button. The menu's stands at the
    /// screen's left edge.
    static constexpr float kTitleBesideBackX = 320;
    static constexpr int kBackTag = 1;
    /// Characters of a gift code.
    static constexpr int kGiftCodeLimit = 12;

    OtherMain();
    ~OtherMain() override;

    void enter() override;
    void exit() override;
    void innerExit();
    void initMainList();
    void cbList(const CListLayerRet& answer);
    void btnCallback();
    void cbSettignLayer(const CSettingLayerRet& answer);
    void buttonback();

    // Album
    void enterCollection();
    void cbOtherCardLayer(const OtherCardSelRet& answer);

    // Gift codes
    void Getactivecoding();
    void setKeyboard();
    void showKeyboard();
    void hideKeyboard();
    void Getgiftbag(const Dialog2Ret& answer);
    void backOtherMenu(const Dialog2Ret& answer);
    /// The field's rules: true refuses the text.
    bool refusesInsertion(const std::string& text) const;

    // What tests look at
    CListLayer& menuList() const { return *m_pList; }
    TitleBar& titleBar() const { return *m_pTitle; }
    SettingLayer& settings() const { return *m_pSetting; }
    RaidersLayer& guide() const { return *m_guides[0]; }
    CShowCardInf& cardDetail() const { return *m_pShowCard; }
    OtherCardLayer* album() const { return m_pAlbum.get(); }
    engine::MenuItem& backItem() const { return *m_pBackItem; }
    engine::MenuItem& shareItem() const { return *m_pShareItem; }
    Dialog2* giftCodeDialog() const { return m_pCodeDlg.get(); }
    Dialog2* resultDialog() const { return m_pResultDlg.get(); }
    engine::TextField* codeField() const { return m_pCodeField.get(); }
    engine::MenuItem* codeBox() const { return m_pCodeBox.get(); }
    engine::Layer* noticeBoard() const { return m_pNotice.get(); }
    const RequestPoller& poller() const { return m_poller; }
    int subScreen() const { return m_subScreen; }
    bool isKeyboardShown() const { return m_keyboardShown; }

protected:
    /// The game notice board, with the realm's notice shown, whose OK calls `onOk`; it belongs to the main scene,
    /// which supplies it. Without one the row only leaves the menu. `onOk` is taken by value for the board to keep.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual engine::Ref<engine::Layer> makeNoticeBoard(std::function<void()> /*onOk*/) { return nullptr; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    void build();
    void buildButtons();
    void setTitle(const std::string& key);
    void slideTitle(float x);
    void slideBack();
    void removeAlbum();
    void removeGiftCodeWidgets();
    void openAlbum();
    void openSettings();
    void openGuide();
    void openNotice();
    void closeGuides();
    void addCodeBox();
    void showRedeemed(const ActiveCode& reward);
    void showNotRedeemed(int resultCode);
    void openResult(const char* titleKey, const std::string& text);

    int m_subScreen = 0;
    int m_requestKind = 0;
    bool m_keyboardShown = false;
    bool m_entered = false;

    engine::Ref<CScrollBar> m_pBar;
    engine::Ref<CListLayer> m_pList;
    engine::Ref<TitleBar> m_pTitle;
    engine::Ref<engine::MenuItem> m_pBackItem;
    engine::Ref<engine::MenuItem> m_pShareItem;
    engine::Ref<SettingLayer> m_pSetting;
    engine::Ref<CShowCardInf> m_pShowCard;
    /// The second holder is kept only to be closed with the first.
    std::array<engine::Ref<RaidersLayer>, 2> m_guides;
    engine::Ref<OtherCardLayer> m_pAlbum;
    engine::Ref<Dialog2> m_pCodeDlg;
    engine::Ref<engine::Menu> m_pCodeMenu;
    engine::Ref<engine::MenuItem> m_pCodeBox;
    engine::Ref<engine::TextField> m_pCodeField;
    engine::Ref<Dialog2> m_pResultDlg;
    engine::Ref<engine::Layer> m_pNotice;
    RequestPoller m_poller;
};
