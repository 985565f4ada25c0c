/*
 * Stages the reveals of one, ten and two cards. Each show begins with openHand, gives its pictures
 * a place and an action sequence of their own, and finishes with endSetUp. No sequence waits for
 * another, so the order on screen comes from the delays alone: lengthening a step in one does not
 * push the others back, and delays that meet have to be changed together.
 */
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
// The middle of the bottom edge: a strip grows upwards from its place, and pictures of different
// heights stand on one line.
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
// Left, step, top row and head row repeat numbers that GachaResults.cpp keeps in constants of its
// own. Changing one set alone would shift the heads between the reveal and the result.
constexpr float kGridLeft = 70;
constexpr float kGridStep = 120;
constexpr float kTopRow = 650;
constexpr float kStripBottomRow = 550;
constexpr float kHeadBottomRow = 500;
constexpr float kTenStagger = 0.2F;

// The same points and scale as the two-card result in GachaResults.cpp, to be changed together
// with it.
constexpr std::array<Vec2, 2> kTwoAt{{{200, 550}, {450, 550}}};
constexpr float kTwoScale = 1.5F;

// The single reveal's script: the strip bounces, the panel and the second strip come, the light flares, the card
// fades in and its badge grows.
constexpr float kStripWait = 2.2F;
constexpr float kStripFadeIn = 0.1F;
constexpr float kStripGrowSeconds = 0.1F;
constexpr float kStripGrow = 3;
constexpr float kBounceStep = 0.05F;
// Factors applied one after another to the grown strip: 3 becomes 3.9, 2.73, about 3.28 and at
// last about 2.95 times the starting size.
constexpr std::array<float, 4> kStripBounces{1.3F, 0.7F, 1.2F, 0.9F};
constexpr float kStripHold = 1;
constexpr float kFadeOut = 0.5F;
constexpr float kPanelWait = 3.5F;
constexpr float kPanelFadeIn = 0.5F;
constexpr float kSecondStripHold = 1;
constexpr float kLightWait = 4.5F;
constexpr float kLightFadeIn = 1;
constexpr float kHeroWait = 5.5F;
constexpr float kHeroFadeIn = 1.5F;
constexpr float kBadgeWait = 6;

// The ten reveal: strips fly out one by one to the heads' places, then the panel and the heads come.
constexpr float kTenStripGrow = 1.5F;
constexpr float kTenFlight = 1.5F;
constexpr Vec2 kTopFlightControl{-200, 0};
// This point and kFlightSecondControl also bend the path of the first strip in the two reveal.
constexpr Vec2 kBottomFlightControl{-300, -100};
constexpr Vec2 kFlightSecondControl{900, 200};
constexpr float kTenPanelWait = 5.5F;
constexpr float kMultiPanelFadeIn = 0.3F;
constexpr float kTenHeadWait = 4.5F;
constexpr float kHeadFadeIn = 0.5F;

// The two reveal: the first strip flies left, the second right, and both heads stand large.
constexpr float kFirstOfTwoWait = 2;
constexpr float kFirstOfTwoFlight = 2;
constexpr float kSecondOfTwoWait = 2.5F;
constexpr float kSecondOfTwoFlight = 1.5F;
constexpr Vec2 kSecondFlightFirstControl{420, -100};
constexpr Vec2 kSecondFlightSecondControl{-460, 200};
constexpr float kTwoStripGrow = 1.5F;
constexpr float kTwoStripGrowSeconds = 1.5F;
constexpr float kTwoPanelWait = 4.5F;
constexpr float kTwoHeadWait = 4;

// Hands the picture back, null included, so the call can stand inside the arguments of place.
engine::Sprite* withAnchor(engine::Sprite* picture, Vec2 anchor) {
    if (picture)
        picture->setAnchorPoint(anchor);
    return picture;
}

/// Where card `i` of a ten reveal lands: its strip flies to the first point, its head stands on the second.
Vec2 tenStripEnd(int i) {
    // Card 7 is in column 2 of the lower row, so its strip ends at (310, 550), 50 above where its
    // head stands. In the upper row both points are the same.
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
    // The strip comes to rest at 2.2 + 0.1 + 0.1 + 4 * 0.05 = 2.6 s, holds for a second and is
    // gone at 4.1 s, just after the panel is fully in at 4.0 s.
    place(withAnchor(m_strip.get(), kStandOnFoot), kStripAt, kStripZ,
          act::sequence(act::delay(kStripWait), act::fadeIn(kStripFadeIn), act::scaleBy(kStripGrowSeconds, kStripGrow),
                        act::scaleBy(kBounceStep, kStripBounces[0]), act::scaleBy(kBounceStep, kStripBounces[1]),
                        act::scaleBy(kBounceStep, kStripBounces[2]), act::scaleBy(kBounceStep, kStripBounces[3]),
                        act::delay(kStripHold), act::fadeOut(kFadeOut)));
    // The panel is used unchecked in all three shows, so it must exist before one starts; the
    // light and the badge may be missing.
    m_panel->setScale(kPanelScale);
    place(m_panel.get(), kDesignCentre, kCardZ, act::sequence(act::delay(kPanelWait), act::fadeIn(kPanelFadeIn)));
    place(m_secondStrip.get(), kSecondStripAt, kCardZ,
          act::sequence(act::delay(kPanelWait), act::fadeIn(kPanelFadeIn), act::delay(kSecondStripHold),
                        act::fadeOut(kFadeOut)));
    if (m_light)
        m_light->setScale(kLightScale);
    // The light peaks at 4.5 + 1 = 5.5 s, when the second strip has just gone and the hero starts
    // to fade in, and is out at 6 s, when the badge starts.
    place(m_light.get(), kDesignCentre, kCardZ,
          act::sequence(act::delay(kLightWait), act::fadeIn(kLightFadeIn), act::fadeOut(kFadeOut)));
    place(withAnchor(m_hero.get(), kStandOnFoot), kHeroAt, kCardZ,
          act::sequence(act::delay(kHeroWait), act::fadeIn(kHeroFadeIn)));
    if (m_badge) {
        place(m_badge.get(), kBadgeAt, kCardZ,
              act::sequence(act::delay(kBadgeWait), act::elasticOut(act::scaleTo(kSlideSeconds, 1), kSlidePeriod)));
        // The badge grows in rather than fading.
        m_badge->setOpacity(engine::kOpaque);
        // At scale 0 the badge stays unseen through its delay, until scaleTo brings it to 1.
        m_badge->setScale(0);
    }
    endSetUp();
}

// Places and delays come from each card's index, not from its position in m_cards.
void GachaGet::handScrollTen() {
    openHand();
    for (const auto& card : m_cards) {
        const int i = card->index();
        const float wait = kStripWait + kTenStagger * static_cast<float>(i);
        const bool topRow = i < kRowLength;
        const Vec2 firstControl = topRow ? kTopFlightControl : kBottomFlightControl;
        // scaleTo sets absolute sizes: the strip grows to 1.5 and returns to 1 during its flight.
        place(withAnchor(card->starStrip(), kStandOnFoot), kStripAt, kStripZ,
              act::sequence(act::delay(wait), act::fadeIn(kStripFadeIn), act::scaleTo(kStripGrowSeconds, kTenStripGrow),
                            act::spawn(act::bezierTo(kTenFlight, firstControl, kFlightSecondControl, tenStripEnd(i)),
                                       act::scaleTo(kTenFlight, 1)),
                            act::fadeOut(kFadeOut)));
    }
    m_panel->setScale(kPanelScale);
    // The panel starts with the first head of the lower row: 4.5 + 0.2 * 5 = 5.5 s.
    place(m_panel.get(), kDesignCentre, kCardZ,
          act::sequence(act::delay(kTenPanelWait), act::fadeIn(kMultiPanelFadeIn)));
    for (const auto& card : m_cards) {
        const int i = card->index();
        // Each head starts 0.1 s after its own strip has gone. For card 9 the strip ends at 2.2 +
        // 1.8 + 0.1 + 0.1 + 1.5 + 0.5 = 6.2 s and the head starts at 4.5 + 1.8 = 6.3 s. This holds
        // only while both use the same stagger.
        place(withAnchor(card->head(), kStandOnFoot), tenHeadAt(i), kCardZ,
              act::sequence(act::delay(kTenHeadWait + kTenStagger * static_cast<float>(i)), act::fadeIn(kHeadFadeIn)));
    }
    endSetUp();
}

void GachaGet::handScrollTwo() {
    openHand();
    for (const auto& card : m_cards) {
        const bool first = card->index() == 0;
        // The first strip starts half a second earlier and flies half a second longer, so both
        // land together: 2 + 0.1 + 2 = 2.5 + 0.1 + 1.5 = 4.1 s.
        auto flight =
            first ? act::bezierTo(kFirstOfTwoFlight, kBottomFlightControl, kFlightSecondControl, kTwoAt[0])
                  : act::bezierTo(kSecondOfTwoFlight, kSecondFlightFirstControl, kSecondFlightSecondControl, kTwoAt[1]);
        place(withAnchor(card->starStrip(), kStandOnFoot), kStripAt, kStripZ,
              act::sequence(act::delay(first ? kFirstOfTwoWait : kSecondOfTwoWait), act::fadeIn(kStripFadeIn),
                            act::spawn(std::move(flight), act::scaleTo(kTwoStripGrowSeconds, kTwoStripGrow)),
                            act::fadeOut(kFadeOut)));
    }
    m_panel->setScale(kPanelScale);
    place(m_panel.get(), kDesignCentre, kCardZ,
          act::sequence(act::delay(kTwoPanelWait), act::fadeIn(kMultiPanelFadeIn)));
    for (const auto& card : m_cards) {
        engine::Sprite* head = withAnchor(card->head(), kStandOnFoot);
        if (head)
            head->setScale(kTwoScale);
        // The heads begin at 4 s, just before the strips land, and are fully in at 4.5 s, when the
        // panel starts. Every index but 0 takes the right-hand place, so a third card would cover
        // the second.
        place(head, card->index() == 0 ? kTwoAt[0] : kTwoAt[1], kCardZ,
              act::sequence(act::delay(kTwoHeadWait), act::fadeIn(kHeadFadeIn)));
    }
    endSetUp();
}
