#include "Gacha/GachaGet.h"

#include "Common/Layout.h"
#include "Common/Motion.h"

#include "engine/Action.h"
#include "engine/Log.h"

// The timed shows of the cards drawn, in seconds from the touch or shake that starts them.

using engine::Vec2;
namespace act = engine::act;

namespace {
constexpr Vec2 kStripAt{320, 330};
constexpr Vec2 kStandOnFoot{0.5, 0};
constexpr int kStripZ = 2;
constexpr int kCardZ = 10;
constexpr float kPanelScale = 1.25F;

constexpr Vec2 kSecondStripAt{320, 460};
constexpr float kLightScale = 4;
constexpr Vec2 kHeroAt{320, 400};
constexpr Vec2 kBadgeAt{320, 730};

// The ten reveal lays the heads out on the draw tab's result grid.
constexpr int kRowLength = 5;
constexpr float kGridLeft = 70;
constexpr float kGridStep = 120;
constexpr float kTopRow = 650;
constexpr float kStripBottomRow = 550;
constexpr float kHeadBottomRow = 500;
constexpr float kTenStagger = 0.2F;

constexpr std::array<Vec2, 2> kTwoAt{{{200, 550}, {450, 550}}};
constexpr float kTwoScale = 1.5F;

engine::Sprite* withAnchor(engine::Sprite* picture, Vec2 anchor) {
    if (picture)
        picture->setAnchorPoint(anchor);
    return picture;
}

/// Where card `i` of a ten reveal lands: its strip flies to the first point, its head stands on the second.
Vec2 tenStripEnd(int i) {
    const float x = kGridLeft + kGridStep * static_cast<float>(i % kRowLength);
    return {x, i < kRowLength ? kTopRow : kStripBottomRow};
}

Vec2 tenHeadAt(int i) {
    const float x = kGridLeft + kGridStep * static_cast<float>(i % kRowLength);
    return {x, i < kRowLength ? kTopRow : kHeadBottomRow};
}
} // namespace

void GachaGet::handScroll() {
    LOG_ERROR("GachaGet", "star = %d \n", m_stars);
    openHand();
    place(withAnchor(m_strip.get(), kStandOnFoot), kStripAt, kStripZ,
          act::sequence(act::delay(2.2F), act::fadeIn(0.1F), act::scaleBy(0.1F, 3), act::scaleBy(0.05F, 1.3F),
                        act::scaleBy(0.05F, 0.7F), act::scaleBy(0.05F, 1.2F), act::scaleBy(0.05F, 0.9F), act::delay(1),
                        act::fadeOut(0.5F)));
    m_panel->setScale(kPanelScale);
    place(m_panel.get(), kDesignCentre, kCardZ, act::sequence(act::delay(3.5F), act::fadeIn(0.5F)));
    place(m_secondStrip.get(), kSecondStripAt, kCardZ,
          act::sequence(act::delay(3.5F), act::fadeIn(0.5F), act::delay(1), act::fadeOut(0.5F)));
    if (m_light)
        m_light->setScale(kLightScale);
    place(m_light.get(), kDesignCentre, kCardZ, act::sequence(act::delay(4.5F), act::fadeIn(1), act::fadeOut(0.5F)));
    place(withAnchor(m_hero.get(), kStandOnFoot), kHeroAt, kCardZ, act::sequence(act::delay(5.5F), act::fadeIn(1.5F)));
    if (m_badge) {
        place(m_badge.get(), kBadgeAt, kCardZ,
              act::sequence(act::delay(6), act::elasticOut(act::scaleTo(kSlideSeconds, 1), kSlidePeriod)));
        // The badge grows in rather than fading.
        m_badge->setOpacity(engine::kOpaque);
        m_badge->setScale(0);
    }
    endSetUp();
}

void GachaGet::handScrollTen() {
    openHand();
    for (const auto& card : m_cards) {
        const int i = card->index();
        const float wait = 2.2F + kTenStagger * static_cast<float>(i);
        const bool topRow = i < kRowLength;
        const Vec2 firstControl = topRow ? Vec2{-200, 0} : Vec2{-300, -100};
        place(withAnchor(card->starStrip(), kStandOnFoot), kStripAt, kStripZ,
              act::sequence(
                  act::delay(wait), act::fadeIn(0.1F), act::scaleTo(0.1F, 1.5F),
                  act::spawn(act::bezierTo(1.5F, firstControl, {900, 200}, tenStripEnd(i)), act::scaleTo(1.5F, 1)),
                  act::fadeOut(0.5F)));
    }
    m_panel->setScale(kPanelScale);
    place(m_panel.get(), kDesignCentre, kCardZ, act::sequence(act::delay(5.5F), act::fadeIn(0.3F)));
    for (const auto& card : m_cards) {
        const int i = card->index();
        place(withAnchor(card->head(), kStandOnFoot), tenHeadAt(i), kCardZ,
              act::sequence(act::delay(4.5F + kTenStagger * static_cast<float>(i)), act::fadeIn(0.5F)));
    }
    endSetUp();
}

void GachaGet::handScrollTwo() {
    openHand();
    for (const auto& card : m_cards) {
        const bool first = card->index() == 0;
        auto flight = first ? act::bezierTo(2, {-300, -100}, {900, 200}, kTwoAt[0])
                            : act::bezierTo(1.5F, {420, -100}, {-460, 200}, kTwoAt[1]);
        place(withAnchor(card->starStrip(), kStandOnFoot), kStripAt, kStripZ,
              act::sequence(act::delay(first ? 2 : 2.5F), act::fadeIn(0.1F),
                            act::spawn(std::move(flight), act::scaleTo(1.5F, 1.5F)), act::fadeOut(0.5F)));
    }
    m_panel->setScale(kPanelScale);
    place(m_panel.get(), kDesignCentre, kCardZ, act::sequence(act::delay(4.5F), act::fadeIn(0.3F)));
    for (const auto& card : m_cards) {
        engine::Sprite* head = withAnchor(card->head(), kStandOnFoot);
        if (head)
            head->setScale(kTwoScale);
        place(head, card->index() == 0 ? kTwoAt[0] : kTwoAt[1], kCardZ,
              act::sequence(act::delay(4), act::fadeIn(0.5F)));
    }
    endSetUp();
}
