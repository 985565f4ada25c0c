/*
 * Shows a dialog in which the player types a nickname or draws a random one, and calls the owner
 * back once the name is acceptable. Text is checked twice: the field's delegate refuses single
 * insertions as they come, and the OK button measures the whole name and checks its characters.
 * The callback gets the dialog itself and reads the name with getText. show makes the field and
 * the tip label that the other methods work on.
 */
#include "Login/NickNameDlg.h"

#include "Common/CaptionButton.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <cctype>

using engine::Vec2;

namespace {
constexpr const char* kFrame = "commdlg.png";
// The frame is stretched to this width, whatever the picture's own, so that the dialog keeps on the screen.
constexpr float kFrameWidth = 580;
constexpr engine::Size kHeadingBox{188, 80};
constexpr float kHeadingFontSize = 26;
constexpr engine::Size kCaptionBox{100, 80};
constexpr float kRowY = 60;
constexpr float kFrameGap = 6;
constexpr engine::Size kRulesBox{500, 80};
constexpr float kRulesFontSize = 20;
constexpr Vec2 kRulesAt{0, 24};
constexpr engine::Color kTipsColor{255, 0, 0};
constexpr engine::Size kFieldBox{320, 80};
constexpr float kFieldFontSize = 26;
constexpr Vec2 kButtonCaptionAt{50, 40};
constexpr CaptionStyle kButtonCaption{.box = {127, 36}, .align = engine::Align::Right, .fontSize = 36};
constexpr std::size_t kCaptionLimit = 98;
// Widths up to this one are refused, so a name passes with a width from 3 to 10.
constexpr int kShortestWidth = 2;
constexpr int kLongestWidth = 10;

// Continuation bytes have the form 10xxxxxx. In E4 B8 AD the first byte gives C0 and starts a
// character; the other two give 80.
bool isUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
} // namespace

// Pure ASCII counts one per character. With any wider character in it, the name counts half of all
// its bytes, rounded up: two three-byte characters are (6 + 1) / 2 = 3, and seven are (21 + 1) / 2
// = 11, which is too long.
int nicknameWidth(const std::string& name) {
    const int characters = static_cast<int>(engine::decodeUtf8(name).size());
    const int bytes = static_cast<int>(name.size());
    return characters != bytes ? (bytes + 1) / 2 : characters;
}

NickNameDlg::NickNameDlg(std::function<void(NickNameDlg&)> answer) : m_answer(std::move(answer)) {
    enableTouch(kTouchPriorityScreen, engine::TouchMode::Swallow);
}

void NickNameDlg::show() {
    removeAllChildren();
    auto frame = addChild(engine::Sprite::fromFile(kFrame), 1);
    const float pictureWidth = frame->contentSize().width;
    // A picture 290 wide is scaled by 2. A width of 0 must not be divided by, so the scale is then
    // 1 and w is 0. Only the width is stretched; h is the picture's own.
    frame->setScaleX(pictureWidth > 0 ? kFrameWidth / pictureWidth : 1);
    const float w = pictureWidth > 0 ? kFrameWidth : 0;
    const float h = frame->contentSize().height;

    auto heading =
        addChild(TextNode::shadowed(localized("othertip5"), kHeadingBox, engine::Align::Centre, kHeadingFontSize), 2);
    heading->setPosition({0, h / 2 - 40});
    auto caption =
        addChild(TextNode::shadowed(localized("othertip6"), kCaptionBox, engine::Align::Left, kHeadingFontSize), 3);
    caption->setAnchorPoint({0, 0.5});
    caption->setPosition({-w / 2 + 20, kRowY});

    const auto button = [this](const char* picture, const char* key, int tag, Vec2 at) {
        auto item = captionItem(picture, key ? engine::firstBytes(localized(key), kCaptionLimit) : "", kButtonCaptionAt,
                                kButtonCaption, [this, tag] { menuCallBack(tag); });
        item->setTag(tag);
        item->setPosition(at);
        return item;
    };
    auto ok = button(kButtonPicture, "sureTip", kOkTag, {0, -h / 2 + 50});
    auto fieldFrame = button("title_btn.png", nullptr, kFieldTag, {-w / 2 + 100, kRowY});
    fieldFrame->setAnchorPoint({0, 0.5});
    auto random = button(kButtonPicture, "random", kRandomTag, {w / 2 - 100, kRowY});
    // The field's frame ends before the random-name button, whatever the size of its picture.
    const float frameRoom = random->position().x - random->contentSize().width / 2 - kFrameGap - (-w / 2 + 100);
    // With w = 580 and a random-name button 140 wide, the room is 190 - 70 - 6 + 190 = 304, so a
    // field picture 400 wide is scaled by 0.76. One that fits keeps its size.
    if (fieldFrame->contentSize().width > frameRoom && frameRoom > 0)
        fieldFrame->setScaleX(frameRoom / fieldFrame->contentSize().width);
    auto menu = addChild(engine::make<engine::Menu>(std::vector{ok, fieldFrame, random}), 4);
    menu->setPosition({0, 0});

    auto rules =
        addChild(TextNode::shadowed(localized("othertip7"), kRulesBox, engine::Align::Centre, kRulesFontSize), 5);
    rules->setPosition(kRulesAt);
    m_pTips = addChild(TextNode::shadowed("", kRulesBox, engine::Align::Centre, kRulesFontSize, kTipsColor), 6);
    m_pTips->setPosition({0, -h / 2 + 100});

    m_pField = addChild(
        engine::make<engine::TextField>("", kFieldBox, engine::Align::Left, gszTtfFilename, kFieldFontSize), 9);
    m_pField->setAnchorPoint({0, 0.5});
    m_pField->setPosition({-w / 2 + 100, kRowY});
    m_pField->setDelegate(
        {.refusesInsertion = [this](const std::string& text) { return onTextFieldInsertText(text); },
         .refusesDeletion = [this](const std::string& text) { return onTextFieldDeleteBackward(text); }});
    // An empty stored name counts as none, and a random one is offered instead.
    std::string first = engine::settings().getString("nickName");
    if (first.empty())
        first = CGameData::Inst()->getRandName();
    m_pField->setString(first);
}

// Counts the bytes that begin a character, so a wide character counts once.
int NickNameDlg::calcWordCount(const std::string& text) {
    int count = 0;
    for (const char byte : text)
        if (!isUtf8Continuation(static_cast<unsigned char>(byte)))
            ++count;
    return count;
}

// True refuses the text. The inserted bytes are tested alone first, then the whole text as it
// would be after the insertion.
bool NickNameDlg::onTextFieldInsertText(const std::string& inserted) {
    const int length = static_cast<int>(inserted.size());
    const std::string whole = m_pField->string() + inserted;
    const int count = calcWordCount(whole);
    LOG_TRACE("onTextFieldInsertText text = %s, nLen = %d, char count = %d char = %s", whole.c_str(), length, count,
              inserted.c_str());
    // One insertion is held to its own bytes, counted as if half of them were of wide characters.
    if ((length + 1) / 2 + length > kMaxWidth)
        return true;
    const int bytes = static_cast<int>(whole.size());
    // Each character counts one, and the bytes beyond one per character count half: two letters
    // and a three-byte character are 3 + (5 - 3) / 2 = 4.
    if (count + (bytes - count) / 2 > kMaxWidth)
        return true;
    const auto first = static_cast<unsigned char>(inserted.empty() ? '\0' : inserted.front());
    // A single byte passes only as an ASCII letter or digit, so a typed space or punctuation mark
    // is refused. Longer insertions pass without a look at their characters; menuCallBack checks
    // the name as a whole.
    if ((first < 0x80 && std::isalnum(first)) || length != 1) {
        setTips("");
        return false;
    }
    return true;
}

bool NickNameDlg::onTextFieldDeleteBackward(const std::string& deleted) {
    const std::string shown = m_pField->string();
    LOG_TRACE("onTextFieldDeleteBackward text = %s, nLen = %d, char count = %d char = %s", shown.c_str(),
              static_cast<int>(deleted.size()), calcWordCount(shown), deleted.c_str());
    return false;
}

// Gives none before show has made the field, and none for an empty field.
std::optional<std::string> NickNameDlg::getText() const {
    if (!m_pField || m_pField->charCount() == 0)
        return std::nullopt;
    return m_pField->string();
}

void NickNameDlg::setTips(const std::string& text) {
    if (m_pTips)
        m_pTips->setString(text);
}

void NickNameDlg::showKeyboard() {
    m_pField->attach();
    m_bKeyboard = true;
}

void NickNameDlg::hideKeyboard() {
    // onExit also comes through here, and there is no field if show was never called.
    if (m_pField)
        m_pField->detach();
    m_bKeyboard = false;
}

void NickNameDlg::setKeyboard() {
    if (m_bKeyboard)
        hideKeyboard();
    else
        showKeyboard();
}

void NickNameDlg::menuCallBack(int tag) {
    if (tag == kFieldTag) {
        setKeyboard();
        return;
    }
    if (tag == kRandomTag) {
        setTips("");
        m_pField->setString(CGameData::Inst()->getRandName());
        return;
    }
    const std::string name = m_pField->string();
    // The width is judged before the characters, and each failed check ends with its own tip. The
    // answer is called only for a name that passes all three.
    const int width = nicknameWidth(name);
    if (width <= kShortestWidth) {
        setTips(localized("nickname1"));
        return;
    }
    if (width > kLongestWidth) {
        setTips(localized("nickname2"));
        return;
    }
    std::string copy = name;
    if (!ZVUtil::shareUtil()->isValidTextFieldString(copy)) {
        setTips(localized("nickname3"));
        return;
    }
    m_answer(*this);
}

bool NickNameDlg::onTouchBegan(const engine::Touch& /*touch*/) {
    // A touch that reaches the dialog closes the keyboard and, being swallowed, goes no further.
    if (m_bKeyboard)
        hideKeyboard();
    return true;
}

void NickNameDlg::onExit() {
    hideKeyboard();
    removeAllChildren();
    Layer::onExit();
}
