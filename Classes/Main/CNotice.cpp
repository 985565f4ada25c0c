/*
 * Shows a notice board with a title, an OK button and contents that depend on how it is entered.
 * The constructor builds the fixed parts, then enterWithType() or enterWithType2() moves the dark
 * layer into place and sets title and board. Web text is shown through JNIProxy and is not a child
 * of this layer, so it has to be closed by its own call. OK only answers the owner; leaving the
 * scene closes the web view and removes the children.
 */
#include "Main/CNotice.h"

#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "JNIProxy/JNIProxy.h"

#include "engine/Log.h"

using engine::Vec2;

namespace {
constexpr const char* kTag = "GameData";
constexpr engine::Color kDarkColor = engine::kBlack;
constexpr int kDarkOpacity = 126;
// Far to the left of the design area, so the dark layer is out of sight until one of the enter
// methods moves it.
constexpr Vec2 kDarkParked{-1110, 480};
constexpr Vec2 kDarkForTypes{0, 500};
constexpr Vec2 kBoardAt{320, 480};
constexpr Vec2 kTitleAt{320, 690};
constexpr float kTitleFontSize = 50;
constexpr int kTitleZ = 50;
constexpr engine::Color kTitleColor{203, 233, 61};
constexpr Vec2 kOkMenuAt{240, 70};
constexpr Vec2 kOkCaptionAt{52, 43};
constexpr CaptionStyle kOkCaption{.box = {127, 36}, .align = engine::Align::Right, .fontSize = 36};
/// The board stands over any dialog, even one left open beneath it: its OK is asked first, then the board takes
/// every other touch.
constexpr int kBoardPriority = kTouchPriorityModal - 1;
constexpr int kOkPriority = kBoardPriority - 1;
} // namespace

CNotice::CNotice(Answer<CNoticeRet> answer) : m_answer(std::move(answer)) {
    LOG_DEBUG(kTag, "--begin CNotice");
    m_pDark = addChild(engine::make<engine::ColorLayer>(kDarkColor, kDarkOpacity, kDesignSize));
    m_pDark->setAnchorPoint({0.5, 0.5});
    m_pDark->setPosition(kDarkParked);
    m_pBoard = addChild(engine::Sprite::fromFile("noticeBoard.png"));
    m_pBoard->setPosition(kBoardAt);
    m_pTitle = addChild(TextNode::textWithString(localized("noticeTip1"), kTitleFontSize), kTitleZ);
    m_pTitle->setPosition(kTitleAt);

    auto ok = captionItem(kButtonPicture, localized("sureTip"), kOkCaptionAt, kOkCaption, [this] { callBackMenu(); });
    ok->setAnchorPoint({0, 0});
    auto menu = addChild(engine::make<engine::Menu>(std::vector{ok}, kOkPriority));
    menu->setPosition(kOkMenuAt);
    enableTouch(kBoardPriority, engine::TouchMode::Swallow);
}

bool CNotice::onTouchBegan(const engine::Touch& /*touch*/) {
    return true;
}

CNotice::~CNotice() = default;

void CNotice::setTitle(const std::string& text) {
    m_pTitle->setString(text);
    m_pTitle->setColor(kTitleColor);
    m_pTitle->setShadowColor(engine::kBlack);
}

void CNotice::enterWithType(int type) {
    LOG_TRACE("CNotice enterWithType");
    // A web view left from earlier contents would otherwise stay up over the new ones.
    JNIProxy::closeWebView();
    m_pDark->setPosition(kDarkForTypes);
    std::string notice;
    // The last three kinds clear the board before they fill it, while the notice and the login
    // gift keep what is on it. Title and OK are children of the layer, not of the board, so
    // clearing does not touch them. An unknown type keeps the title it finds.
    switch (type) {
    case enNoticeType_Notice:
        notice = CGameData::Inst()->getNoticeString();
        m_pTitle->setString(localized("noticeTip1"));
        break;
    case enNoticeType_LoginGift:
        m_pTitle->setString(localized("noticeTip2"));
        showNoticeGift();
        break;
    case enNoticeType_LendInfo:
        m_pTitle->setString(localized("noticeTip3"));
        m_pBoard->removeAllChildren();
        showLendInfo();
        break;
    case enNoticeType_GetInviteAward:
        m_pTitle->setString(localized("noticeTip4"));
        m_pBoard->removeAllChildren();
        showGetInviteAward();
        break;
    case enNoticeType_InviteAward:
        m_pTitle->setString(localized("noticeTip4"));
        m_pBoard->removeAllChildren();
        showInviteAward();
        break;
    default:
        break;
    }
    m_pTitle->setColor(kTitleColor);
    m_pTitle->setShadowColor(engine::kBlack);
    // Opened last, when title and board are ready; the other types leave the text empty and get no
    // web view.
    if (type == enNoticeType_Notice)
        JNIProxy::showWebView(notice, kWebViewNotice);
}

// Leaves an empty board under the given title, with no contents of its own. The key is translated
// here, whereas setTitle() takes finished text.
void CNotice::enterWithType2(const std::string& titleKey) {
    m_pDark->setPosition({0, 0});
    m_pBoard->removeAllChildren();
    setTitle(localized(titleKey));
}

void CNotice::showWeb(const std::string& text, int viewType) {
    // The old view is closed first, so that repeated calls replace the text.
    JNIProxy::closeWebView();
    LOG_DEBUG(kTag, "CNotice::showWeb---str = %s --type = %d--", text.c_str(), viewType);
    JNIProxy::showWebView(text, viewType);
}

void CNotice::exit() {
    JNIProxy::closeWebView();
}

void CNotice::callBackMenu() {
    playClick();
    // There is a single button, so the value is 1 for each answer. The board is not removed here;
    // that is left to the receiver.
    m_ret.value = 1;
    m_answer(m_ret);
}

void CNotice::onExit() {
    // Removing the children would not reach the web view, so it is closed here even when the scene
    // is left without a press of OK.
    exit();
    removeAllChildren();
    Layer::onExit();
}
