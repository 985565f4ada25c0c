/*
 * Builds the confirmation page for one kingdom and tells the owner whether it was accepted. A call
 * of show() clears the layer and builds the light, the two buttons and their captions, then looks
 * the number up in a fixed table for the kingdom's own pictures and name. Both buttons lead to
 * btnCallback(), which fills the result, locks the menu and passes the result to the answer given
 * at construction. It uses the menu that show() makes, so show() has to come first.
 */
#include "Login/ShowSelCountry.h"

#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "engine/Action.h"
#include "engine/Sprite.h"

#include <array>

using engine::Vec2;

namespace {
// The rows do not stand in the order of their numbers: number 2 is in row 0 and number 1 in row 1.
// A lookup must therefore compare the number, as kingdomByNumber() does, and not use it as an
// index.
constexpr std::array<Kingdom, 3> kKingdoms{{
    {2, "hr_sunquan_head.png", "hr_sunquan.png", "stone3.png", "newBieLayerTip1"},
    {1, "hr_liubei_head.png", "hr_liubei.png", "stone2.png", "newBieLayerTip2"},
    {3, "hr_caocao_head.png", "hr_caocao.png", "stone1.png", "newBieLayerTip3"},
}};

constexpr Vec2 kLightAt{320, 530};
constexpr float kLightScale = 4;
constexpr float kLightPulseScale = 4.8F;
constexpr float kLightPulseSeconds = 1;
constexpr Vec2 kOkAt{108, 125};
constexpr Vec2 kCancelAt{355, 125};
constexpr engine::Size kButtonTextBox{188, 80};
constexpr float kButtonFontSize = 36;
constexpr Vec2 kLeaderAt{320, 525};
constexpr Vec2 kStoneAt{260, 810};
constexpr float kStoneScale = 0.5F;
constexpr Vec2 kNameAt{330, 810};
constexpr Vec2 kTipAt{320, 240};
constexpr engine::Size kTipBox{640, 80};
constexpr float kTipFontSize = 30;
constexpr const char* kLongButton = "fr_long button.png";

engine::Ref<engine::MenuItem> longButton(Vec2 at, std::function<void()> pressed) {
    auto item = engine::make<engine::MenuItem>(
        engine::MenuItem::Looks{engine::Sprite::fromFile(kLongButton), engine::Sprite::fromFile(kLongButton)},
        std::move(pressed));
    item->setAnchorPoint({0, 0});
    item->setPosition(at);
    return item;
}

// The caption is a child of the layer, not of the button. It gets the same anchor and position as
// the button so that the two line up; moving one means moving the other.
void addButtonText(engine::Node& layer, const std::string& key, Vec2 at) {
    auto text =
        layer.addChild(TextNode::shadowed(localized(key), kButtonTextBox, engine::Align::Centre, kButtonFontSize), 2);
    text->setAnchorPoint({0, 0});
    text->setPosition(at);
}
} // namespace

const Kingdom* kingdomByNumber(int number) {
    for (const Kingdom& kingdom : kKingdoms)
        if (kingdom.number == number)
            return &kingdom;
    return nullptr;
}

ShowSelCountry::ShowSelCountry(Answer<ShowSelCtryRet> answer) : m_answer(std::move(answer)) {}

void ShowSelCountry::show(int kingdom) {
    removeAllChildren();
    auto light = addChild(engine::Sprite::fromFile("hr_light.png"));
    light->setPosition(kLightAt);
    light->setScale(kLightScale);
    // The light grows from 4 to 4.8 in one second and shrinks back in the next. Each round ends at
    // the starting scale, so the repeat shows no jump.
    light->runAction(
        engine::act::repeatForever(engine::act::sequence(engine::act::scaleTo(kLightPulseSeconds, kLightPulseScale),
                                                         engine::act::scaleTo(kLightPulseSeconds, kLightScale))));

    m_pOk = longButton(kOkAt, [this] { btnCallback(kOkTag); });
    m_pOk->setTag(kOkTag);
    m_pCancel = longButton(kCancelAt, [this] { btnCallback(kCancelTag); });
    m_pCancel->setTag(kCancelTag);
    m_pMenu = addChild(engine::make<engine::Menu>(std::vector{m_pOk, m_pCancel}));
    m_pMenu->setPosition({0, 0});
    addButtonText(*this, "sureTip", kOkAt);
    addButtonText(*this, "cancelTip", kCancelAt);

    // A number without a row leaves the light and both buttons in place, so the page can still be
    // answered.
    const Kingdom* shown = kingdomByNumber(kingdom);
    if (!shown)
        return;
    auto leader = addChild(engine::Sprite::fromFile(shown->leader), 1);
    leader->setPosition(kLeaderAt);
    auto stone = addChild(engine::Sprite::fromFile(shown->stone), 1);
    stone->setPosition(kStoneAt);
    stone->setScale(kStoneScale);
    auto name = addChild(
        TextNode::shadowed(localized(shown->nameKey), kButtonTextBox, engine::Align::Centre, kButtonFontSize), 2);
    name->setPosition(kNameAt);
    auto tip =
        addChild(TextNode::shadowed(localized("newBieLayerTip6"), kTipBox, engine::Align::Centre, kTipFontSize), 2);
    tip->setPosition(kTipAt);
}

void ShowSelCountry::btnCallback(int tag) {
    // Any tag but that of OK counts as a refusal.
    m_ret.confirmed = tag == kOkTag;
    // Locked before the answer goes out, so that a second press cannot answer again. The next
    // show() makes a new menu.
    m_pMenu->setEnabled(false);
    m_answer(m_ret);
}
