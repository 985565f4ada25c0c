/*
 * Builds the cells for floors and rooms and the plain menu entries, and words the time left of a
 * floor's event. Both kinds of floor go through the same two steps, first the pictures and texts,
 * then the status badge; a room lays out its own lines and shares only the badge. A cell is
 * complete once its constructor returns, and the exit handler at the end, which serves every kind
 * of row, empties it again.
 */
#include "Common/CMenuBtn.h"

#include "Common/RowParts.h"
#include "Common/ZVUtil.h"

#include "Data/Records/Dungeons.h"

#include "engine/Action.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using engine::Vec2;
using rows::LabelSpec;

namespace {
constexpr const char* kFloorButton = "user_button.png";
constexpr const char* kFloorStripe = "hra_buttontest.png";
// Cells stand 310 apart: every text keeps to its cell's pictures (280 and 300 wide), on one line, and shrinks to fit.
constexpr LabelSpec kTitle{42, {280, 56}, engine::Align::Centre, {0, 100}, engine::kWhite, rows::kShadow, 2};
// The event's name ends where the time left ends, inside the stripe.
constexpr LabelSpec kEffect{24, {270, 30}, engine::Align::Right, {135, 0}, {0, 255, 0}, rows::kShadow, 2, {1.0F, 0}};
// Hangs down from -10, while the event's name stands on 0 with the same right edge, so the two
// lines never share a height.
constexpr LabelSpec kTimeLeft{24, {270, 30}, engine::Align::Right, {135, -10}, engine::kWhite, rows::kShadow,
                              2,  {1, 1}};
// Serves both lines of a room: the constructor changes only the anchor, so one line stands on this
// height and the other hangs from it.
constexpr LabelSpec kRoomLine{24, {250, 30}, engine::Align::Right, {120, -20}, engine::kWhite, rows::kShadow, 2};

constexpr int kBadgeZ = 10;
// The negative part puts the badge's left edge 0.4 of its own width to the right of its place; the
// 1 puts its top edge there.
constexpr Vec2 kBadgeAnchor{-0.4F, 1};
constexpr float kBlinkSeconds = 0.5F;

constexpr unsigned int kMinute = 60;
constexpr unsigned int kHour = 3600;
constexpr unsigned int kDay = 86400;
constexpr unsigned int kHoursShown = 23;

std::string timeLeft(unsigned int count, const char* unitKey) {
    return localized("left") + std::to_string(count) + localized(unitKey);
}
} // namespace

// Rounds down in each unit: 90000 seconds are 25 hours and read 1 day, 7200 read 2 hours, and
// anything under 60 reads 0 minutes. Zero gives an empty text.
std::string CMenuBtn::normalFloorTimeLeft(unsigned int seconds) {
    if (seconds == 0)
        return {};
    const unsigned int hours = seconds / kHour;
    if (hours > kHoursShown)
        return timeLeft(seconds / kDay, "left_day");
    if (hours >= 1)
        return timeLeft(hours, "left_hour");
    return timeLeft(seconds / kMinute, "left_minute");
}

// Knows no minutes: 1800 seconds read 1 hour and 7200 read 3, because the hour that has begun is
// counted.
std::string CMenuBtn::specialFloorTimeLeft(unsigned int seconds) {
    if (seconds == 0)
        return {};
    // Hours are counted up and days down: from 23 hours to a whole day left the floor reads 0 days.
    const unsigned int hours = seconds / kHour + 1;
    if (hours > kHoursShown)
        return timeLeft(seconds / kDay, "left_day");
    return timeLeft(hours, "left_hour");
}

// The picture's name also selects the layout: the floor button brings its stripe and a label that
// starts at the left, while any other picture is centred with the label centred on it.
CMenuBtn::CMenuBtn(const std::string& picture, const std::string& text, engine::Align align) {
    Vec2 labelAt{0, 0};
    if (picture == kFloorButton) {
        rows::picture(*this, picture, {-120, 20}, 0, {0, 0.5});
        rows::picture(*this, kFloorStripe, {-140, -10}, 0, {0, 0.5});
        labelAt = {-70, 90};
    } else {
        rows::picture(*this, picture, {0, 0});
    }
    // On the floor grid's first entry the label, picture or text, starts at its place.
    const Vec2 labelAnchor = picture == kFloorButton ? Vec2{0, 0.5} : Vec2{0.5, 0.5};
    // A frame of that name wins over the text, so its sheet has to be loaded before the entry is
    // built; otherwise the name itself is written out.
    if (engine::pictures().hasFrame(text)) {
        auto frame = addChild(engine::Sprite::fromFrame(text));
        frame->setAnchorPoint(labelAnchor);
        frame->setPosition(labelAt);
        return;
    }
    LabelSpec labelLook{42, {520, 100}, align, labelAt, engine::kWhite, rows::kShadow, 2, labelAnchor};
    rows::wholeLabel(*this, text, labelLook);
}

void CMenuBtn::addFloorParts(const std::string& name, const std::string& effect, int left, bool special) {
    rows::picture(*this, kFloorButton, {-140, 30}, 0, {0, 0.5});
    rows::picture(*this, kFloorStripe, {-150, 0}, 0, {0, 0.5});
    // A special floor's own name is shown whole; a numbered one is built.
    if (special)
        rows::wholeLabel(*this, name, kTitle);
    else
        rows::label(*this, name, kTitle);
    // Zero means that no event runs, and then neither its name nor a time is drawn. Otherwise this
    // is a count of seconds.
    if (left != 0) {
        const auto seconds = static_cast<unsigned int>(left);
        rows::wholeLabel(*this, effect, kEffect);
        rows::label(*this, special ? specialFloorTimeLeft(seconds) : normalFloorTimeLeft(seconds), kTimeLeft);
    }
}

void CMenuBtn::addBadge(int status) {
    // Any status other than these two leaves the cell without a badge.
    const char* file = status == kDgStatusCleared ? "hra_clear.png" : status == kDgStatusNew ? "hra_new.png" : nullptr;
    if (!file)
        return;
    // The badge's height follows the button picture: a button 200 high would put the badge's top
    // edge at 50.
    const float height = engine::pictures().file(kFloorButton).size().height;
    engine::Node* badge = rows::picture(*this, file, {0, height / 4}, kBadgeZ, kBadgeAnchor);
    // Only the new badge blinks, half a second out and half a second in, without end; the cleared
    // one stands still.
    if (badge && status == kDgStatusNew)
        badge->runAction(engine::act::repeatForever(
            engine::act::sequence(engine::act::fadeOut(kBlinkSeconds), engine::act::fadeIn(kBlinkSeconds))));
}

CMenuBtn::CMenuBtn(const CNmlDgInfo& floor, int number) {
    addFloorParts(engine::fillIn(localized("floor_%d"), number), floor.effectName, floor.left, false);
    addBadge(floor.status);
}

CMenuBtn::CMenuBtn(const CSpecialDgInfo& floor) {
    addFloorParts(floor.name, floor.effectName, floor.left, true);
    addBadge(floor.status);
}

CMenuBtn::CMenuBtn(const CDgRoomInfo& room, int floor, int number) {
    rows::picture(*this, kFloorButton, {5, 40});
    rows::picture(*this, kFloorStripe, {-150, 0}, 0, {0, 0.5});
    LabelSpec title = kTitle;
    title.at = {0, 110};
    // One number other than zero is enough for the numbered title, so floor 3 with number 0 is
    // still numbered.
    if (floor != 0 || number != 0)
        rows::label(*this, engine::fillIn(localized("floor_%d_%d"), floor, number), title);
    else
        rows::wholeLabel(*this, room.name, title);
    // Both lines share the height -20: strength has its bottom edge there and bureau its top edge,
    // which stacks them without a second place.
    LabelSpec line = kRoomLine;
    line.anchor = {1, 0};
    rows::label(*this, localized("strength") + ":" + std::to_string(room.stamina), line);
    line.anchor = {1, 1};
    rows::label(*this, localized("bureau") + ":" + std::to_string(room.steps), line);
    addBadge(room.status);
}

// Children are made only in the constructors, so a row that has left the stage stays empty if it
// is put back; build a new one instead.
void CMenuBtn::onExit() {
    removeAllChildren();
}
