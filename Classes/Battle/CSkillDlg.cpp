/*
 * Asks the player to confirm a skill and hands the answer to a listener. The owner fills in the
 * texts with setSkillID and setCD and opens the dialog with show(true); a button then reaches
 * press, which reports the choice. Closing is left to the owner, as press only disables the
 * buttons. The shown flag and the buttons' enabled state together limit each opening to one
 * answer.
 */
#include "Battle/CSkillDlg.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"

#include "Common/CaptionButton.h"
#include "Common/Layout.h"
#include "Rules/CSkillLib.h"

#include "engine/Action.h"

using namespace engine;

namespace {

constexpr float kOpenSeconds = 0.3F;
constexpr float kClosedScale = 0.1F;
constexpr Vec2 kCaptionAnchor{-0.6F, -0.5F};

} // namespace

Ref<CSkillDlg> CSkillDlg::initDlg(std::function<void(const CSkillDlgRet&)> listener) {
    return make<CSkillDlg>(std::move(listener));
}

CSkillDlg::CSkillDlg(std::function<void(const CSkillDlgRet&)> listener) : m_listener(std::move(listener)) {
    enableTouch(kTouchPrioritySkillDialog, TouchMode::Swallow);
    m_frame = addChild(battleSprite("fightDlg.png"));
    m_frame->setScale(2);
    const float width = m_frame->contentSize().width * 2;
    const float height = m_frame->contentSize().height * 2;
    auto label = [&](const std::string& text, float box, float size, float y) {
        auto node = addChild(shadowedText(text, size, {box, height / 5}), 10);
        // y is measured downwards from a line two fifths of the height above the centre: with a
        // height of 400, y = 30 puts the text at 130.
        node->setPosition({0, 2 * height / 5 - y});
        return node;
    };
    m_name = label(battle().text("skillDlgTip1"), width - 20, 30, 30);
    m_description = label(battle().text("skillDlgTip2"), width - 40, 25, 85);
    m_coolDown = label("", width - 20, 25, 130);
    m_fixed = label(battle().text("skillDlgTip3"), width - 20, 25, 165);
    // The caption hangs by a point outside itself from the button's corner; a box of this size centres it.
    const Size button = Sprite::fromFile(kButtonPicture)->contentSize();
    // The box's centre lies 1.1 widths and 1 height from the anchor, and that must equal half the
    // button. A button of 220 by 80 therefore gets a box of 100 by 40.
    const Size captionBox{button.width / 2 / (0.5F - kCaptionAnchor.x), button.height / 2 / (0.5F - kCaptionAnchor.y)};
    auto makeItem = [&](int tag, const char* key) {
        auto item =
            captionItem(kButtonPicture, battle().text(key), {0, 0},
                        {.box = captionBox, .fontSize = 36, .anchor = kCaptionAnchor}, [this, tag] { press(tag); });
        item->setTag(tag);
        // The menu places each button by its lower left corner, which keeps the pair in the middle of the frame.
        item->setAnchorPoint({0, 0});
        return item;
    };
    m_ok = makeItem(kOkTag, "sureTip");
    m_cancel = makeItem(kCancelTag, "cancelTip");
    m_cancel->setPosition({190, 0});
    auto menu = addChild(make<Menu>(std::vector<Ref<MenuItem>>{m_ok, m_cancel}));
    menu->setPosition({-170, -145});
    // Starts shrunk to nothing, so it cannot be seen until show(true).
    setScale(0);
}

void CSkillDlg::setSkillID(int id) {
    // When the library has no name or no description for the skill, that text stays as it was.
    if (auto name = CSkillLib::Ins()->getManSkillName(id))
        setShadowedText(*m_name, *name);
    if (auto description = CSkillLib::Ins()->getManSkillDsp(id))
        setShadowedText(*m_description, *description);
}

void CSkillDlg::setCD(int coolDown) {
    setShadowedText(*m_coolDown, formatted("%d", coolDown) + battle().text("skillDlgTip4"));
}

void CSkillDlg::show(bool open) {
    m_bShown = open;
    // Ends an opening or closing still under way, or two scalings would pull against each other.
    stopAllActions();
    if (open) {
        setScale(kClosedScale);
        setVisible(true);
        runAction(act::scaleTo(kOpenSeconds, 1));
        m_ok->setEnabled(true);
        m_cancel->setEnabled(true);
    } else {
        // A dialog closed while still opening jumps to full size first. Afterwards it stays in
        // place at scale 0.
        setScale(1);
        runAction(act::scaleTo(kOpenSeconds, 0));
    }
}

void CSkillDlg::press(int tag) {
    // Ignores presses during the closing animation, when the buttons are still on screen, and
    // after an answer has been given.
    if (!m_bShown || !m_ok->isEnabled())
        return;
    m_ret.ok = tag == kOkTag;
    // The buttons are disabled before the listener runs. The other way round, a listener that
    // opens the dialog again would find its buttons dead.
    m_ok->setEnabled(false);
    m_cancel->setEnabled(false);
    m_listener(m_ret);
}
