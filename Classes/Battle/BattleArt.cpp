/*
 * Makes the pictures, labels, animations and small effects that the battle's nodes are put
 * together from. Picture names mostly come from a pattern and a number through nameOf, and
 * battlePicture then looks in the sheets before it turns to a file. The frame lists built that way
 * feed animationOver, which spreads them over a given time. The remaining functions return
 * ready-made nodes or actions, except shootBullet and removeChildrenTagged, which change the
 * parent they are given.
 */
#include "Battle/BattleArt.h"

#include "Common/Arrow.h"
#include "Common/ShakeAction.h"
#include "Common/TextNode.h"
#include "Rules/Element.h"

#include "engine/Action.h"
#include "engine/Layer.h"
#include "engine/Pictures.h"

#include <algorithm>

#include <cstdio>

using namespace engine;

namespace {

constexpr int kDigitGlyphs = 10;

// The patterns are the game's own picture and text names, each with one number.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string nameOf(const char* pattern, int number) {
    // Longer results are cut to 63 characters plus the terminator, so patterns must stay short
    // enough to give whole names.
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}
#pragma GCC diagnostic pop

} // namespace

Picture battlePicture(const std::string& name) {
    return pictures().hasFrame(name) ? pictures().frame(name) : pictures().file(name);
}

Ref<Sprite> battleSprite(const std::string& name) {
    return make<Sprite>(battlePicture(name));
}

std::vector<Picture> numberedFrames(const char* pattern, int first, int last) {
    std::vector<Picture> frames;
    // Only sheet frames count here: a picture that exists just as a file ends the run. With 1, 2
    // and 4 on the sheet and last = 5, the result is frames 1 and 2.
    for (int n = first; n <= last && pictures().hasFrame(nameOf(pattern, n)); ++n)
        frames.push_back(battlePicture(nameOf(pattern, n)));
    return frames;
}

std::vector<Picture> framesThenBlank(const char* pattern, int first, int last) {
    std::vector<Picture> frames;
    for (int n = first; n <= last; ++n)
        frames.push_back(battlePicture(nameOf(pattern, n)));
    // The extra picture counts towards the animation's timing: a run from 1 to 12 gives 13 frames,
    // about 0.077 s each when spread over one second.
    frames.push_back(battlePicture("blank.png"));
    return frames;
}

TweenPtr animationOver(std::vector<Picture> frames, float seconds) {
    // An empty list would divide by zero, so it gets the whole time as its frame time.
    const float perFrame = frames.empty() ? seconds : seconds / static_cast<float>(frames.size());
    return act::animate(std::move(frames), perFrame);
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
    // The box's width alone picks the maker. Text without a box is made without a colour, so its
    // colour and shadow are set afterwards.
    auto node = box.width > 0 ? TextNode::shadowed(text, box, Align::Centre, fontSize, color)
                              : TextNode::textWithString(text, fontSize);
    if (box.width <= 0) {
        node->setColor(color);
        node->setShadowColor(kBlack);
    }
    return node;
}

void setShadowedText(Node& node, const std::string& text) {
    // A node of another type is left as it is, which lets callers hold the text as a plain Node.
    if (auto* label = dynamic_cast<TextNode*>(&node))
        label->setString(text);
}

std::string formatted(const char* pattern, int value) {
    return nameOf(pattern, value);
}

Ref<Node> makePromptBox(const std::string& text) {
    constexpr float kGrowSeconds = 0.5F;
    constexpr float kGrowPeriod = 0.8F;
    auto box = make<MsgBox>("commdlg.png", text, kWhite);
    box->setScale(0);
    box->runAction(act::elasticOut(act::scaleTo(kGrowSeconds, 1), kGrowPeriod));
    return box;
}

Ref<Node> makeGuideArrow(const std::vector<float>& lengths) {
    constexpr unsigned char kUnused = 255;
    const auto length = [&](std::size_t i) { return static_cast<int>(lengths[i]); };
    // The default branch reads three entries, so the list needs one, two or at least three
    // lengths; those after the third are ignored. Fractions of a length are dropped.
    switch (lengths.size()) {
    case 1:
        return make<Arrow>(length(0), kUnused);
    case 2:
        return make<Arrow>(length(0), length(1), kUnused);
    default:
        return make<Arrow>(length(0), length(1), length(2), kUnused);
    }
}

ActionPtr shakeAbout(float seconds, Vec2 rest) {
    return ShakeAction::actionWithDuration(seconds, rest);
}

void shootBullet(Node& parent, Vec2 from, Vec2 to, int z) {
    constexpr float kShotSeconds = 0.2F;
    auto bullet = parent.addChild(Sprite::fromFile("bullet.png"), z, kGarbageTag);
    bullet->setPosition(from);
    // Both control points lie level with the target, half way across.
    const Vec2 control{(from.x + to.x) / 2, to.y};
    // The fade waits for the flight to end, so the bullet is gone from view after 0.4 s. The node
    // itself remains a child until removeChildrenTagged is called with kGarbageTag.
    bullet->runAction(act::sequence(act::bezierTo(kShotSeconds, control, control, to), act::fadeOut(kShotSeconds)));
}

void removeChildrenTagged(Node& parent, int tag) {
    // Several children may share a tag, so the search is repeated until it finds none.
    while (parent.childByTag(tag))
        parent.removeChildByTag(tag);
}
