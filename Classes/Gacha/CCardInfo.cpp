/*
 * Turns a card's star count into picture names and loads the pictures one card needs in a reveal.
 * The two name functions also serve the single-card reveal, so a changed threshold shows in both.
 */
#include "Gacha/CCardInfo.h"

#include "Data/Records/Cards.h"

#include "engine/Log.h"
#include "engine/Text.h"

#include <algorithm>

namespace {
constexpr int kFewestStars = 1;
constexpr int kMostStars = 5;
constexpr int kFineStars = 3;
constexpr int kRareStars = 4;
} // namespace

// Counts outside the range still name a picture: 0 gives shortlv1.png and 7 gives shortlv5.png.
std::string starStripPicture(int stars) {
    return engine::format("shortlv%d.png", std::clamp(stars, kFewestStars, kMostStars));
}

// Five stars and any higher count share the last badge.
std::string qualityBadgePicture(int stars) {
    if (stars < kFineStars)
        return {};
    if (stars == kFineStars)
        return "liangpin.png";
    return stars == kRareStars ? "zhenpin.png" : "jipin.png";
}

CCardInfo::CCardInfo(const CUserCardInfo& card, int index) : m_index(index) {
    m_strip = engine::Sprite::fromFile(starStripPicture(card.star));
    m_strip->setTag(index);
    m_secondStrip = engine::Sprite::fromFile(starStripPicture(card.star));
    const std::string badge = qualityBadgePicture(card.star);
    if (!badge.empty())
        m_badge = engine::Sprite::fromFile(badge);
    const std::string head = engine::format("%d_head.png", card.cid);
    // Logged as the single reveal logs its picture.
    LOG_ERROR("GachaGet", "hero pic = %s\n", head.c_str());
    m_head = engine::Sprite::fromFrame(head);
}
