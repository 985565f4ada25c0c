/*
 * Builds a toast as one node that carries a dark back and a label. The two children fade on their
 * own, while the parent only waits and then removes itself, so the caller just adds the returned
 * node to a scene.
 */
#include "hosts/common/Toast.h"

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Layer.h"

#include <algorithm>

namespace hosts {
namespace {

constexpr float kShownSeconds = 2.5F;
constexpr float kFadeSeconds = 0.5F;
/// Of the surface's height, from the foot.
constexpr float kHeightShare = 0.12F;
constexpr float kFontShare = 0.03F;
constexpr float kWidestShare = 0.8F;
constexpr float kPadding = 12;
constexpr engine::Color kBack{48, 48, 48};
constexpr int kBackOpacity = 220;

void fadeAway(engine::Node& node) {
    node.runAction(engine::act::sequence(engine::act::delay(kShownSeconds), engine::act::fadeOut(kFadeSeconds)));
}

} // namespace

engine::Ref<engine::Node> makeToast(const std::string& text, engine::Size surface) {
    auto toast = engine::make<engine::Node>();
    toast->setPosition(engine::Vec2{surface.width / 2, surface.height * kHeightShare});
    const float fontSize = std::max(12.0F, surface.height * kFontShare);
    auto label = engine::make<engine::Label>(text, "", fontSize);
    // The first label is measured unwrapped. On a surface 640 wide, text wider than 512 is built
    // again, wrapped at 512 with its height left open.
    if (const float widest = surface.width * kWidestShare; label->contentSize().width > widest)
        label = engine::make<engine::Label>(text, engine::Size{widest, 0}, engine::Align::Centre, "", fontSize);
    const engine::Size size = label->contentSize();
    auto back = toast->addChild(engine::make<engine::ColorLayer>(
        kBack, kBackOpacity, engine::Size{size.width + 2 * kPadding, size.height + 2 * kPadding}));
    // For a label of 200 by 30 the back is 224 by 54 at -112, -27, so its middle falls on the
    // toast's origin.
    back->setPosition(engine::Vec2{-size.width / 2 - kPadding, -size.height / 2 - kPadding});
    toast->addChild(label);
    fadeAway(*back);
    fadeAway(*label);
    // Lasts 3 seconds, the children's delay and fade together; a shorter wait would cut the fade
    // off.
    toast->runAction(
        engine::act::sequence(engine::act::delay(kShownSeconds + kFadeSeconds), engine::act::removeSelf()));
    return toast;
}

} // namespace hosts
