#include "Battle/BattleArt.h"

#include "Rules/Element.h"

#include "engine/Action.h"
#include "engine/Layer.h"
#include "engine/Pictures.h"

#include <algorithm>

#include <cstdio>

using namespace engine;

namespace {

constexpr int kDigitGlyphs = 10;
constexpr Vec2 kShadowOffset{2, -2};
constexpr int kShadowTag = 1;
constexpr int kTextTag = 2;
constexpr const char* kFont = "huakangfont.ttf";

// The patterns are the game's own picture and text names, each with one number.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string nameOf(const char* pattern, int number) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}
#pragma GCC diagnostic pop

Ref<Label> makeLabel(const std::string& text, float fontSize, Size box) {
    if (box.width > 0)
        return make<Label>(text, box, Align::Centre, kFont, fontSize);
    return make<Label>(text, kFont, fontSize);
}

} // namespace

Ref<Sprite> battleSprite(const std::string& name) {
    return pictures().hasFrame(name) ? Sprite::fromFrame(name) : Sprite::fromFile(name);
}

std::vector<Picture> numberedFrames(const char* pattern, int first, int last) {
    std::vector<Picture> frames;
    for (int n = first; n <= last && pictures().hasFrame(nameOf(pattern, n)); ++n)
        frames.push_back(pictures().frame(nameOf(pattern, n)));
    return frames;
}

std::vector<Picture> framesThenBlank(const char* pattern, int first, int last) {
    std::vector<Picture> frames;
    for (int n = first; n <= last; ++n)
        frames.push_back(pictures().frame(nameOf(pattern, n)));
    frames.push_back(pictures().frame("blank.png"));
    return frames;
}

Ref<NumberLabel> digitLabel(const std::string& font, const std::string& text) {
    return make<NumberLabel>(text, pictures().file(font), kDigitGlyphs, '0');
}

std::string elementNumberFont(int element, const char* other) {
    switch (element) {
    case enElement_Water:
        return "bluenum.png";
    case enElement_Fire:
        return "rednum.png";
    case enElement_Wood:
        return "greennum.png";
    case enElement_Light:
        return "yellownum.png";
    case enElement_Dark:
        return "purplenum.png";
    default:
        return other;
    }
}

Ref<Node> shadowedText(const std::string& text, float fontSize, Size box, Color color) {
    auto node = make<Node>();
    auto shadow = node->addChild(makeLabel(text, fontSize, box), 0, kShadowTag);
    shadow->setColor(kBlack);
    shadow->setPosition(kShadowOffset);
    node->addChild(makeLabel(text, fontSize, box), 1, kTextTag)->setColor(color);
    return node;
}

void setShadowedText(Node& node, const std::string& text) {
    for (const int tag : {kShadowTag, kTextTag}) {
        if (auto* label = dynamic_cast<Label*>(node.childByTag(tag)))
            label->setString(text);
    }
}

std::string formatted(const char* pattern, int value) {
    return nameOf(pattern, value);
}

Ref<Node> makePromptBox(const std::string& text) {
    constexpr Size kTextBox{480, 200};
    constexpr float kFontSize = 30;
    constexpr float kFrameScale = 2;
    constexpr float kGrowSeconds = 0.5F;
    constexpr float kGrowPeriod = 0.8F;
    auto box = make<Node>();
    box->addChild(battleSprite("commdlg.png"))->setScale(kFrameScale);
    box->addChild(shadowedText(text, kFontSize, kTextBox), 1);
    box->setScale(0);
    box->runAction(act::elasticOut(act::scaleTo(kGrowSeconds, 1), kGrowPeriod));
    return box;
}

Ref<Node> makeGuideArrow(const std::vector<float>& lengths) {
    constexpr float kShaftWidth = 14;
    constexpr Color kArrowColour{255, 220, 60};
    // Each length turns a quarter to the left from the one before; the head points back along the first.
    auto arrow = make<Node>();
    Vec2 at;
    int heading = 0;
    for (const float length : lengths) {
        const bool across = heading % 2 == 0;
        const float sign = heading / 2 % 2 == 0 ? 1.0F : -1.0F;
        auto shaft = arrow->addChild(
            make<ColorLayer>(kArrowColour, 220, Size{across ? length : kShaftWidth, across ? kShaftWidth : length}));
        const Vec2 end = across ? at + Vec2{sign * length, 0} : at + Vec2{0, sign * length};
        shaft->setPosition({std::min(at.x, end.x) - (across ? 0 : kShaftWidth / 2),
                            std::min(at.y, end.y) - (across ? kShaftWidth / 2 : 0)});
        at = end;
        ++heading;
    }
    auto head = arrow->addChild(battleSprite("arrowhead.png"));
    head->setPosition({0, 0});
    return arrow;
}

ActionPtr shakeAbout(float seconds, Vec2 rest) {
    constexpr int kSteps = 10;
    constexpr float kReach = 6;
    std::vector<ActionPtr> steps;
    const float perStep = seconds / kSteps;
    for (int i = 0; i < kSteps - 1; ++i) {
        const float side = i % 2 == 0 ? kReach : -kReach;
        steps.push_back(act::moveTo(perStep, rest + Vec2{side, (i % 3 - 1) * kReach / 2}));
    }
    steps.push_back(act::moveTo(perStep, rest));
    return act::sequence(std::move(steps));
}
