/*
 * Builds the screen where the player picks a way to pay, or goes back. The constructor adds the
 * background, back button, title, caption and one item for each channel. Each button reports
 * through the same `m_answer` callback, passing itself as the sender, so the owner decides what
 * happens next.
 */
#include "Shop/PaySelectLayer.h"

#include "Common/CaptionButton.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"
#include "Common/ZVUtil.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

using engine::Vec2;

namespace {
constexpr int kBackMenuZ = 30;
constexpr int kTitleZ = 100;
constexpr Vec2 kBackgroundAt{320, 480};
constexpr Vec2 kBackAt{12, 732};
constexpr CaptionStyle kBackCaption{{127, 36}, engine::Align::Centre, 26};
constexpr Vec2 kBackCaptionAt{55, 42};
constexpr Vec2 kTitleAt{320, 766};
constexpr Vec2 kCaptionAt{320, 638};
constexpr engine::Size kCaptionBox{300, 80};
constexpr float kCaptionSize = 40;
constexpr Vec2 kChannelMenuAt{240, 260};

struct Channel {
    const char* picture = nullptr;
    Vec2 at;
};
// Positions are relative to the channel menu: -100 with the menu at 240 puts an item at x 140.
constexpr Channel kChannels[] = {
    {"payzhifubao.png", {-100, 260}},
    {"paycaifutong.png", {80, 260}},
    {"payMO9.png", {260, 260}},
    {"payWpay.png", {-100, 100}},
};
} // namespace

// The callback must not be empty, since calling an empty `std::function` throws.
PaySelectLayer::PaySelectLayer(std::function<void(engine::Node*)> answer) : m_answer(std::move(answer)) {
    addChild(engine::Sprite::fromFile("payzhifufangshi.png"))->setPosition(kBackgroundAt);

    auto back = captionItem("user_back.png", localized("backTip"), kBackCaptionAt, kBackCaption, nullptr);
    // The callback is set after creation because it needs the item itself. It captures a plain
    // pointer, as a `Ref` stored inside the item would keep the item alive through itself.
    back->setCallback([this, item = back.get()] { m_answer(item); });
    // Only the back item gets a tag here, which tells it apart from the channels.
    back->setTag(kBackTag);
    back->setAnchorPoint({0, 0});
    back->setPosition(kBackAt);
    addChild(engine::make<engine::Menu>(std::vector{back}), kBackMenuZ);

    auto title = addChild(engine::make<TitleBar>(), kTitleZ);
    title->initLabel("");
    title->setTitleString(localized("paidcenter"));
    title->setPosition(kTitleAt);

    auto caption =
        addChild(TextNode::textWithString(localized("paidway"), kCaptionBox, engine::Align::Centre, kCaptionSize));
    caption->setPosition(kCaptionAt);

    std::vector<engine::Ref<engine::MenuItem>> channels;
    for (const Channel& channel : kChannels) {
        auto item = engine::MenuItem::withPictures(channel.picture, "", "", nullptr);
        item->setCallback([this, node = item.get()] { m_answer(node); });
        item->setPosition(channel.at);
        channels.push_back(item);
    }
    auto menu = addChild(engine::make<engine::Menu>(channels));
    menu->setAnchorPoint({0, 0});
    menu->setPosition(kChannelMenuAt);
}
