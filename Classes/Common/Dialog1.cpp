/*
 * Shows one message with a button, or a picture that is the button itself. Both forms put the same
 * tag on the part to press, so a single touch test serves them. The dialog stays after an answer
 * and can answer again.
 */
#include "Common/Dialog1.h"

#include "Common/CaptionButton.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "engine/Sprite.h"
#include "engine/Text.h"

namespace {
constexpr const char* kWelcomePicture = "firstlogindlg.png";
constexpr engine::Vec2 kWelcomeAt{0, 50};
constexpr const char* kWindow = "hra_prompt.png";
constexpr engine::Vec2 kButtonAt{0, -62};
constexpr engine::Vec2 kMessageAt{0, 40};
constexpr engine::Size kMessageBox{560, 130};
constexpr float kMessageFontSize = 30;
constexpr std::size_t kCaptionLimit = 98;
constexpr int kLabelZ = 1;
} // namespace

Dialog1::Dialog1(Answer<Dialog1Ret> answer, const std::string& text, bool picture) : m_answer(std::move(answer)) {
    enableTouch(kTouchPriorityModal, engine::TouchMode::Swallow);
    if (picture) {
        // The picture form ends here: the text passed in is not shown.
        addChild(engine::Sprite::fromFile(kWelcomePicture), 0, kButtonTag)->setPosition(kWelcomeAt);
        return;
    }
    addChild(engine::Sprite::fromFile(kWindow));
    // Button and caption share one point, so the caption sits centred on the picture.
    addCaptionedPicture(*this, kButtonPicture, kButtonAt, kButtonTag,
                        engine::firstBytes(localized("sureTip"), kCaptionLimit), kButtonAt);
    // The message is cut by bytes before the label is made.
    auto message = addChild(
        TextNode::shadowed(engine::firstBytes(text, kTextLimit), kMessageBox, engine::Align::Centre, kMessageFontSize),
        kLabelZ);
    message->setPosition(kMessageAt);
}

bool Dialog1::onTouchBegan(const engine::Touch& touch) {
    if (touchesChild(*this, kButtonTag, toNodeSpace(touch.position))) {
        m_ret.ok = true;
        m_answer(m_ret);
    }
    // Touches outside the button are taken as well, but give no answer.
    return true;
}

void Dialog1::onExit() {
    removeAllChildren();
}
