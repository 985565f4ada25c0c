/*
 * Shows a request in progress or its failure, and turns touches into answers. The constructor
 * reads the request status first, since both the buttons and the texts of a failure depend on it.
 * Buttons are plain pictures known by tag: which tags are present decides what a touch can answer.
 * The dialog does not close itself after answering.
 */
#include "Common/CommDlg.h"

#include "Common/CaptionButton.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/RequestStatus.h"

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
constexpr const char* kFrame = "commdlg.png";
/// Texts copied into the dialog's labels keep at most this many bytes.
constexpr std::size_t kTextLimit = 98;

constexpr Vec2 kSpinnerAt{-135, 30};
constexpr const char* kSpinnerFirstFrame = "processing001.png";
constexpr int kSpinnerFrames = 8;
constexpr float kSpinnerFrameSeconds = 0.1F;
constexpr Vec2 kTitleAt{15, 20};
constexpr engine::Size kTitleBox{300, 45};
constexpr float kTitleFontSize = 45;
constexpr int kTitleZ = 2;
constexpr Vec2 kPromptAt{0, -80};
constexpr engine::Size kPromptBox{360, 60};
constexpr float kPromptFontSize = 20;
constexpr engine::Color kPromptColor{233, 183, 72};
constexpr const char* kPromptFont = "default.ttf";

constexpr Vec2 kSingleButtonAt{0, -78};
constexpr Vec2 kSingleCaptionAt{-4, -74};
constexpr Vec2 kRetryAt{-104, -78};
constexpr Vec2 kRetryCaptionAt{-108, -74};
constexpr Vec2 kCancelAt{104, -78};
constexpr Vec2 kCancelCaptionAt{100, -74};

constexpr Vec2 kNetErrorAt{0, 60};
constexpr engine::Size kNetErrorBox{260, 45};
constexpr float kNetErrorFontSize = 45;
constexpr Vec2 kMessageAt{0, 100};
// A long explanation wraps at this width, inside the frame's rim.
constexpr engine::Size kNetAgainBox{500, 200};
constexpr engine::Size kMessageBox{400, 120};
constexpr float kMessageFontSize = 26;
constexpr int kTextZ = 1;

// Server codes that a resend may cure.
constexpr int kRcSessionLost = 100;
constexpr int kRcUnauthorised = 401;

std::string capped(std::string_view key) {
    // The limit counts bytes, not characters, so a text in a multi-byte encoding holds fewer than
    // 98 characters.
    return engine::firstBytes(localized(key), kTextLimit);
}

// Any other status leaves the user a button that does not resend.
bool mayRetry(int status) {
    return status == kReqStatNetError || status == kRcSessionLost || status == kRcUnauthorised;
}

void addMessage(engine::Node& dialog, const std::string& text, engine::Size box) {
    auto label = dialog.addChild(TextNode::shadowed(text, box, engine::Align::Centre, kMessageFontSize), kTextZ);
    // The box hangs from its top edge at y 100: the 120 high message box ends at -20, above the
    // button centres at -78.
    label->setAnchorPoint({0.5, 1});
    label->setPosition(kMessageAt);
}
} // namespace

CommDlg::CommDlg(Answer<CommDlgRet> answer, CommDlgType type, CGameData* store) : m_answer(std::move(answer)) {
    // Taking every touch at the modal priority keeps the screen below from reacting while a
    // request is open.
    enableTouch(kTouchPriorityModal, engine::TouchMode::Swallow);
    CGameData& data = store ? *store : *CGameData::Inst();
    // Kept for the dialog's life. Requests started while the buttons are built may change the
    // store's status, but not this copy.
    m_status = data.getReqStat();
    if (type == CommDlgType_Connecting)
        buildConnecting();
    else if (type == CommDlgType_Retry)
        buildRetry(data);
}

void CommDlg::buildConnecting() {
    addChild(engine::Sprite::fromFile(kFrame));
    auto spinner = addChild(engine::Sprite::fromFrame(kSpinnerFirstFrame));
    spinner->setPosition(kSpinnerAt);
    std::vector<engine::Picture> frames;
    // Frames count from 1, giving processing001.png to processing008.png; at 0.1 s each, one turn
    // takes 0.8 s.
    for (int frame = 1; frame <= kSpinnerFrames; ++frame)
        frames.push_back(engine::pictures().frame(engine::format("processing0%02d.png", frame)));
    spinner->runAction(engine::act::repeatForever(engine::act::animate(std::move(frames), kSpinnerFrameSeconds)));

    auto title = addChild(TextNode::shadowed(capped("loading_title"), kTitleBox, engine::Align::Centre, kTitleFontSize),
                          kTitleZ);
    title->setPosition(kTitleAt);
    auto prompt = addChild(engine::make<engine::Label>(localized("loading_prompt"), kPromptBox, engine::Align::Centre,
                                                       kPromptFont, kPromptFontSize));
    prompt->setColor(kPromptColor);
    prompt->setPosition(kPromptAt);
}

void CommDlg::buildRetry(CGameData& store) {
    addChild(engine::Sprite::fromFile(kFrame));
    // The failure's own message: the requests that the buttons may send first leave texts of their own.
    const std::optional<std::string> error = store.getErrMsg();
    // The buttons come first and may start new requests, which is why the message was copied
    // before this call.
    addButtons(store);
    addTexts(error);
}

void CommDlg::addButtons(CGameData& store) {
    // The single button says OK but carries the cancel tag, so pressing it answers that nothing is
    // sent again.
    if (!mayRetry(m_status)) {
        addCaptionedPicture(*this, kButtonPicture, kSingleButtonAt, kCancelTag, capped("sureTip"), kSingleCaptionAt);
        return;
    }
    // Before login or during a payment there is no way to cancel: the one button carries the retry
    // tag.
    if (!store.chkLogin() || store.isPaying()) {
        // Before login the address or the bag may be what failed: fetch both again for the resend.
        store.findServersAgain();
        addCaptionedPicture(*this, kButtonPicture, kSingleButtonAt, kRetryTag, capped("sureTip"), kSingleCaptionAt);
        return;
    }
    // Logged in and not paying, the user can choose between sending again and giving up.
    addCaptionedPicture(*this, kButtonPicture, kRetryAt, kRetryTag, capped("sureTip"), kRetryCaptionAt);
    addCaptionedPicture(*this, kButtonPicture, kCancelAt, kCancelTag, capped("cancelTip"), kCancelCaptionAt);
}

void CommDlg::addTexts(const std::optional<std::string>& error) {
    // A network failure has fixed texts of its own, so a message left by the server is not looked
    // at.
    if (m_status == kReqStatNetError) {
        m_message = capped("net_again");
        auto title = addChild(
            TextNode::shadowed(capped("net_error"), kNetErrorBox, engine::Align::Centre, kNetErrorFontSize), kTextZ);
        title->setPosition(kNetErrorAt);
        addMessage(*this, m_message, kNetAgainBox);
        return;
    }
    // With no message the dialog is just the frame and its buttons, and message() stays empty.
    if (!error || error->empty())
        return;
    // The stored names are exchanged while the dialog is being built, before any button is
    // touched.
    if (commDlgSwapsAccount(*error))
        swapStoredAccount();
    const char* key = commDlgTextKey(*error);
    // A message without a known code is shown as the server sent it, cut to the same limit.
    m_message = key ? capped(key) : engine::firstBytes(*error, kTextLimit);
    addMessage(*this, m_message, kMessageBox);
}

bool CommDlg::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = toNodeSpace(touch.position);
    // A tag that was not added is never hit, so this one handler serves every set of buttons.
    if (touchesChild(*this, kRetryTag, point)) {
        m_ret.retry = true;
        m_answer(m_ret);
    } else if (touchesChild(*this, kCancelTag, point)) {
        m_ret.retry = false;
        m_answer(m_ret);
    }
    // A touch beside the buttons is taken too, without an answer.
    return true;
}

void CommDlg::onExit() {
    removeAllChildren();
}
