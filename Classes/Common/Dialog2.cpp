/*
 * Builds one of several prompts from its type: window, then texts, then buttons. Input takes one
 * of two ways. The OK and cancel types use plain pictures tested in the touch handler, while the
 * others use menu items that report their tag. Both ways fill the same result and pass it to the
 * answer, and the dialog stays in place until someone else removes it.
 */
#include "Common/Dialog2.h"

#include "Common/CaptionButton.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "engine/Sprite.h"
#include "engine/Text.h"

#include <array>

using engine::Vec2;

namespace {
constexpr std::size_t kCaptionLimit = 98;
constexpr int kTextZ = 1;
constexpr engine::Color kTitleColor{255, 255, 204};

constexpr float kWindowScale = 2;
constexpr Vec2 kCodeWindowAt{0, 40};

constexpr Vec2 kTitleAt{0, 185};
constexpr engine::Size kTitleBox{600, 55};
constexpr float kTitleFontSize = 55;
constexpr Vec2 kTextAt{0, 100};
constexpr engine::Size kTextBox{500, 200};
constexpr float kTextFontSize = 35;
constexpr Vec2 kCodeTitleAt{0, 180};
constexpr engine::Size kCodeTitleBox{500, 55};
constexpr float kCodeTitleFontSize = 40;
constexpr engine::Size kNoticeTextBox{500, 60};
constexpr float kNoticeTextFontSize = 26;

constexpr Vec2 kOkAt{-153, -177};
constexpr Vec2 kCancelAt{153, -177};
// Tags of the two pictures, which are direct children of the dialog; the touch handler and the
// stored pointers find them by these.
constexpr int kOkPictureTag = 1;
constexpr int kCancelPictureTag = 2;

/// Item captions sit beside the item's picture.
constexpr CaptionStyle kItemCaption{{127, 36}, engine::Align::Right, 36, {0.5, 0.5}};
// An anchor outside 0 to 1 moves the caption away from its point. For the 127 by 36 box, 0.15 and
// -0.7 put its left edge 19.05 to the left and its bottom edge 25.2 above.
constexpr Vec2 kOkCaptionAnchor{0.15F, -0.7F};
constexpr Vec2 kTeamCaptionAnchor{0.05F, -0.8F};
constexpr Vec2 kSingleMenuAt{-80, -220};
constexpr Vec2 kPackMenuAt{-206, -220};
constexpr Vec2 kPackCaptionAt{50, 40};
constexpr Vec2 kCodeMenuAt{-80, 20};
constexpr Vec2 kNoticeMenuAt{-60, -120};
constexpr float kNoticeItemScale = 0.8F;

// The same number as the OK picture's tag, but items belong to the menu and not directly to the
// dialog, so the two do not meet.
constexpr int kOkItemTag = 1;
// This tag and the four after it reach the listener as the choice, so changing one changes what
// the listener must compare with.
constexpr int kExpansionTag = 11;
constexpr int kPowerUpTag = 12;
constexpr int kSaleTag = 13;
constexpr int kCostFullTag = 111;
constexpr int kFoodInTeamTag = 2012;

std::string caption(const char* key) {
    return engine::firstBytes(localized(key), kCaptionLimit);
}

// The types whose buttons are pictures, and which therefore need the dialog's own touch handling.
bool asksOkOrCancel(Dialog2Type type) {
    return type == Dialog2Type_OkCancel || type == Dialog2Type_OkCancelCode;
}

void addLabel(engine::Node& parent, const std::string& text, engine::Size box, float fontSize, Vec2 at,
              engine::Color color, Vec2 anchor) {
    auto label = parent.addChild(TextNode::shadowed(text, box, engine::Align::Centre, fontSize, color), kTextZ);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
}
} // namespace

Dialog2::Dialog2(Answer<Dialog2Ret> answer, const std::optional<std::string>& title,
                 const std::optional<std::string>& text, Dialog2Type type)
    : m_answer(std::move(answer)), m_type(type) {
    // The other types leave the layer's touch off and get their presses through the menu.
    if (asksOkOrCancel(type))
        enableTouch(kTouchPriorityModal, engine::TouchMode::Swallow);
    // The window is added first so that it lies beneath the buttons, which may share its z order.
    addWindow();
    addTexts(title, text);
    addButtons();
}

void Dialog2::addWindow() {
    if (m_type == Dialog2Type_ActiveCode) {
        addChild(engine::Sprite::fromFile("activecodeDlg.png"))->setPosition(kCodeWindowAt);
        return;
    }
    auto window = addChild(engine::Sprite::fromFile(m_type == Dialog2Type_Notice ? "fr_window.png" : "fr_window2.png"));
    window->setScale(kWindowScale);
}

// The code prompt shows no text and the notice shows no title, even when they are given. An absent
// string adds no label, and the rest keeps its place.
void Dialog2::addTexts(const std::optional<std::string>& title, const std::optional<std::string>& text) {
    const Vec2 centred{0.5, 0.5};
    // Texts hang from their top edge: the 200 high text box starts at y 100 and ends at -100,
    // while the OK and cancel pictures are centred at -177.
    const Vec2 hanging{0.5, 1};
    if (m_type == Dialog2Type_ActiveCode) {
        if (title)
            addLabel(*this, *title, kCodeTitleBox, kCodeTitleFontSize, kCodeTitleAt, kTitleColor, centred);
        return;
    }
    if (m_type == Dialog2Type_Notice) {
        if (text)
            addLabel(*this, *text, kNoticeTextBox, kNoticeTextFontSize, kTextAt, engine::kWhite, hanging);
        return;
    }
    if (title)
        addLabel(*this, *title, kTitleBox, kTitleFontSize, kTitleAt, kTitleColor, centred);
    if (text)
        addLabel(*this, *text, kTextBox, kTextFontSize, kTextAt, engine::kWhite, hanging);
}

void Dialog2::addButtons() {
    // Makes an item that reports its own tag, which is captured by value. Its lower left corner is
    // the anchor, so the menu places below are corners and not centres.
    const auto item = [this](int tag, const char* key, Vec2 captionAt, Vec2 anchor) {
        CaptionStyle style = kItemCaption;
        style.anchor = anchor;
        auto made = captionItem(kButtonPicture, caption(key), captionAt, style, [this, tag] { menuCallBack(tag); });
        made->setTag(tag);
        made->setAnchorPoint({0, 0});
        return made;
    };
    switch (m_type) {
    case Dialog2Type_Ok:
        addMenu({item(kOkItemTag, "sureTip", {}, kOkCaptionAnchor)}, kSingleMenuAt);
        break;
    case Dialog2Type_OkCancel:
    case Dialog2Type_OkCancelCode:
        addCaptionedPicture(*this, kButtonPicture, kOkAt, kOkPictureTag, caption("sureTip"), kOkAt);
        addCaptionedPicture(*this, kButtonPicture, kCancelAt, kCancelPictureTag, caption("cancelTip"), kCancelAt);
        // The pictures are found again by tag because the helper that adds them returns nothing.
        m_okPicture = childByTag(kOkPictureTag);
        m_cancelPicture = childByTag(kCancelPictureTag);
        break;
    case Dialog2Type_PackFull: {
        const Vec2 centred{0.5, 0.5};
        std::vector<engine::Ref<engine::MenuItem>> items{item(kExpansionTag, "expansion", kPackCaptionAt, centred),
                                                         item(kPowerUpTag, "pwUp_title", kPackCaptionAt, centred),
                                                         item(kSaleTag, "sale", kPackCaptionAt, centred)};
        // Lower left corners within the menu, 180 apart. With the menu at x -206 they land at
        // -256, -76 and 104 in the dialog.
        const std::array<Vec2, 3> places{Vec2{-50, 0}, Vec2{130, 0}, Vec2{310, 0}};
        // Items and places are paired by index, so a new item needs a place as well.
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i]->setPosition(places[i]);
        addMenu(items, kPackMenuAt);
        break;
    }
    case Dialog2Type_CostFull:
        addMenu({item(kCostFullTag, "teamInf_title", {}, kTeamCaptionAnchor)}, kSingleMenuAt);
        break;
    // Looks the same as the prompt above; the tag, 2012 instead of 111, is what tells the listener
    // them apart.
    case Dialog2Type_FoodInTeam:
        addMenu({item(kFoodInTeamTag, "teamInf_title", {}, kTeamCaptionAnchor)}, kSingleMenuAt);
        break;
    case Dialog2Type_ActiveCode:
        addMenu({item(kOkItemTag, "sureTip", {}, kOkCaptionAnchor)}, kCodeMenuAt);
        break;
    case Dialog2Type_Notice: {
        auto ok = item(kOkItemTag, "sureTip", {}, kOkCaptionAnchor);
        // The caption is the item's child, so it shrinks with the picture.
        ok->setScale(kNoticeItemScale);
        addMenu({ok}, kNoticeMenuAt);
        break;
    }
    }
}

void Dialog2::addMenu(const std::vector<engine::Ref<engine::MenuItem>>& items, Vec2 at) {
    auto menu = addChild(engine::make<engine::Menu>(items));
    // With the anchor at the corner, item places count from the menu's own position.
    menu->setAnchorPoint({0, 0});
    menu->setPosition(at);
}

void Dialog2::menuCallBack(int tag) {
    // For these tags the choice is the tag itself, for example 12 for the power-up item, and the
    // ok field is left as it was.
    if (tag == kExpansionTag || tag == kPowerUpTag || tag == kSaleTag || tag == kCostFullTag || tag == kFoodInTeamTag)
        m_ret.choice = tag;
    else
        m_ret.ok = false;
    m_answer(m_ret);
}

// Plain OK and cancel set just the ok field; the code variant also sets a choice, so its listener
// can read the answer from either. The result is kept between touches, and both branches write the
// same fields, so no old value remains from the other button.
bool Dialog2::onTouchBegan(const engine::Touch& touch) {
    const Vec2 point = toNodeSpace(touch.position);
    const bool codes = m_type == Dialog2Type_OkCancelCode;
    if (touchesChild(*this, kOkPictureTag, point)) {
        m_ret.ok = true;
        if (codes)
            m_ret.choice = kOkChoice;
        m_answer(m_ret);
    } else if (touchesChild(*this, kCancelPictureTag, point)) {
        m_ret.ok = false;
        if (codes)
            m_ret.choice = kCancelChoice;
        m_answer(m_ret);
    }
    // Touches beside the pictures are taken without an answer, so the screen below does not get
    // them.
    return true;
}

void Dialog2::onExit() {
    removeAllChildren();
    // Cleared together with the children, so the removed pictures cannot be reached through these
    // members.
    m_okPicture = nullptr;
    m_cancelPicture = nullptr;
}
