/*
 * Builds a search panel off screen and slides it in for typing another player's id. enter clears
 * the field, refreshes the hint with the player's own id, and takes the touches and the keyboard;
 * exit gives them back and moves the panel away. The search button only reports through m_answer,
 * and requestSearchFriend does the checking and sending as a separate step. m_bKeyboardOn has to
 * change together with each attach and detach.
 */
#include "Friends/CSeachFriend.h"

#include "Common/CaptionButton.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"

using engine::Vec2;

namespace {
constexpr const char* kTag = "GameData";
// Same height as kShownAt, so the panel moves only sideways. The shift of 700 is more than the 640
// width of the field's box.
constexpr Vec2 kAway{-700, 565};
constexpr Vec2 kShownAt{0, 565};
constexpr Vec2 kWindowAt{320, 0};
constexpr float kWindowScale = 2;
constexpr Vec2 kFieldAt{320, -30};
constexpr engine::Size kFieldBox{640, 80};
constexpr float kFontSize = 26;
constexpr Vec2 kCaptionAt{320, 20};
constexpr Vec2 kHintAt{320, 90};
constexpr engine::Color kHintBuiltColor{82, 28, 11};
constexpr Vec2 kMenuAt{240, -145};
constexpr Vec2 kButtonCaptionAt{80, 42};
constexpr CaptionStyle kButtonCaption{{127, 36}, engine::Align::Centre, 36};

// Plain ranges do not depend on the locale, and they reject the bytes of multi-byte UTF-8
// characters whether char is signed or not.
bool isAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
} // namespace

CSeachFriend::CSeachFriend(Answer<CSeachFriendRet> answer) : m_answer(std::move(answer)) {
    auto window = addChild(engine::Sprite::fromFile("fr_window3.png"));
    window->setScale(kWindowScale);
    window->setPosition(kWindowAt);
    addChild(engine::Sprite::fromFile("fr_id field.png"))->setPosition(kFieldAt);

    auto caption = addChild(TextNode::textWithString(localized("searchFriendTip2"), kFontSize));
    caption->setShadowColor(engine::kBlack);
    caption->setPosition(kCaptionAt);

    m_pField =
        addChild(engine::make<engine::TextField>("", kFieldBox, engine::Align::Centre, gszTtfFilename, kFontSize));
    m_pField->setPosition(kFieldAt);
    // The delegate asks whether to refuse, hence the negation: "7" is accepted and gives false, a
    // space gives true.
    m_pField->setDelegate({.refusesInsertion =
                               [this](const std::string& inserted) {
                                   LOG_DEBUG(kTag, "insert %s %zu %d %s", inserted.c_str(), inserted.size(),
                                             m_pField->charCount(), m_pField->string().c_str());
                                   return !acceptsInsertion(inserted);
                               },
                           .refusesDeletion =
                               [this](const std::string& deleted) {
                                   LOG_DEBUG(kTag, "delete %s %zu %d %s", deleted.c_str(), deleted.size(),
                                             m_pField->charCount(), m_pField->string().c_str());
                                   // Deletions are never refused; the handler only logs them.
                                   return false;
                               }});

    addChild(engine::Sprite::fromFile("fr_id field.png"))->setPosition(kHintAt);
    m_pHint = addChild(TextNode::textWithString("", kFontSize));
    m_pHint->setColor(kHintBuiltColor);
    m_pHint->setPosition(kHintAt);

    auto search = captionItem(kButtonPicture, localized("searchFriendTip3"), kButtonCaptionAt, kButtonCaption,
                              [this] { menuCallback(); });
    search->setTag(CSeachFriendRet::kSearch);
    search->setAnchorPoint({0, 0});
    auto menu = addChild(engine::make<engine::Menu>(std::vector{search}));
    menu->setAnchorPoint({0, 0});
    menu->setPosition(kMenuAt);

    setPosition(kAway);
}

CSeachFriend::~CSeachFriend() = default;

bool CSeachFriend::acceptsInsertion(const std::string& inserted) {
    // The empty check must come first, since front() on an empty string is undefined.
    return !inserted.empty() && isAsciiAlnum(inserted.front());
}

// Everything that depends on the player is set here rather than in the constructor, so each entry
// shows the current uid. Without a player the hint has its text but no id.
void CSeachFriend::enter() {
    m_bKeyboardOn = true;
    m_pField->setString("");
    const std::optional<CUserInfo> player = CGameData::Inst()->getUsrInfo();
    m_pHint->setString(localized("searchFriendTip1") + (player ? player->uid : std::string()));
    m_pHint->setColor(engine::kWhite);
    m_pHint->setShadowColor(engine::kBlack);
    enableTouch(kTouchPriorityScreen);
    m_pField->attach();
    slideIn(*this, kShownAt);
}

// Stopping the slide first keeps an unfinished entry from moving the panel back after it is put
// away.
void CSeachFriend::exit() {
    stopAllActions();
    setPosition(kAway);
    removeDispacher();
}

// Also usable without exit: the panel then stays where it is but takes no more input. The flag is
// reset to match the detached field.
void CSeachFriend::removeDispacher() {
    disableTouch();
    m_pField->detach();
    m_bKeyboardOn = false;
}

// The flag records what this layer last asked for, and onTouchBegan relies on it to choose the
// next step.
void CSeachFriend::showKeyboard(bool on) {
    if (on)
        m_pField->attach();
    else
        m_pField->detach();
    m_bKeyboardOn = on;
}

// enter leaves the flag set, so the first touch closes the keyboard and the next one opens it
// again.
bool CSeachFriend::onTouchBegan(const engine::Touch& /*touch*/) {
    showKeyboard(!m_bKeyboardOn);
    return true;
}

std::string CSeachFriend::text() const {
    return m_pField->string();
}

bool CSeachFriend::requestSearchFriend() {
    // A copy, so whatever the check does to it leaves the field's text as typed.
    std::string id = text();
    if (!ZVUtil::shareUtil()->isValidTextFieldString(id))
        return false;
    // False here means that the store did not take the request, while the false above means that
    // the text was not valid.
    return CGameData::Inst()->schFriendRequest(id);
}

void CSeachFriend::menuCallback() {
    m_ret.tag = CSeachFriendRet::kSearch;
    m_answer(m_ret);
}
