#pragma once

#include "engine/Sprite.h"

#include <string>

struct CUserCardInfo;

/// The star strip of a card of this many stars: one to five.
std::string starStripPicture(int stars);
/// The quality badge of a card of this many stars; empty below three.
std::string qualityBadgePicture(int stars);

/// The pictures of one card of a reveal that shows several.
class CCardInfo : public engine::Counted {
public:
    /// The strip carries the card's place in the draw as its tag.
    CCardInfo(const CUserCardInfo& card, int index);

    engine::Sprite* starStrip() const { return m_strip.get(); }
    engine::Sprite* secondStrip() const { return m_secondStrip.get(); }
    engine::Sprite* head() const { return m_head.get(); }
    /// Null below three stars.
    engine::Sprite* badge() const { return m_badge.get(); }
    int index() const { return m_index; }

private:
    engine::Ref<engine::Sprite> m_strip;
    engine::Ref<engine::Sprite> m_secondStrip;
    engine::Ref<engine::Sprite> m_head;
    engine::Ref<engine::Sprite> m_badge;
    int m_index;
};
