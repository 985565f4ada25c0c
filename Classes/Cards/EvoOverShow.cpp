/*
 * Plays a fixed animation from one card to another and then lists the new card's values. The
 * constructor starts the whole script at once as independent actions on four sprites, kept in step
 * only by their delays. The last action calls showCardInfo, which reads the card's record and
 * draws the panel. Both card numbers come from CGameData, where Evolution puts them while it is
 * built, so that screen has to come first. onExit undoes what the constructor loaded.
 */
#include "Cards/EvoOverShow.h"

#include "Common/RowParts.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Rules/CSkillLib.h"

#include "engine/Action.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <vector>

using engine::Align;
using engine::Vec2;
namespace act = engine::act;

namespace {
constexpr const char* kSheets[] = {"evoluteAni1.plist", "evoluteAni2.plist"};
constexpr Vec2 kCentre{320, 480};
constexpr Vec2 kCardFoot{320, 400};
constexpr float kBackgroundScale = 1.25F;
constexpr float kShineScale = 4;
// With the blank frame added at the end the shine has 17 frames, so each one stays for 1.0 / 17,
// about 0.06 s.
constexpr int kShineFrames = 16;
constexpr float kShineSeconds = 1.0F;
constexpr float kLightScale = 4;
constexpr int kLightZ = 11;
// One below the light, so the flash covers the new card while it appears.
constexpr int kNewCardZ = 10;
// The animation's script, in seconds from the start.
constexpr float kOldCardWait = 0.5F;
// The old card is gone at 0.5 + 1.5 = 2.0 s, the moment at which the new one starts to appear.
constexpr float kOldCardFade = 1.5F;
constexpr float kShineWait = 0.5F;
constexpr float kLightWait = 1.0F;
// The light is full from 2.0 to 2.3 s and gone at 2.8 s, which hides the exchange of the cards at
// 2.0 s.
constexpr float kLightFadeIn = 1.0F;
constexpr float kLightHold = 0.3F;
constexpr float kLightFadeOut = 0.5F;
// Must follow the other delays by hand: the new card is complete at 3.0 s, and the information
// panel appears then.
constexpr float kNewCardWait = 2.0F;
constexpr float kNewCardFadeIn = 1.0F;
constexpr Vec2 kInfoAt{320, 198};
constexpr Vec2 kHeadAt{98, 290};
// The information panel's numbers and texts, each by its lower left corner unless anchored otherwise.
constexpr engine::Size kStatBox{168, 30};
constexpr Vec2 kHpAt{140, 310};
constexpr Vec2 kAttackAt{140, 275};
constexpr Vec2 kRecoverAt{140, 238};
constexpr engine::Size kLevelBox{120, 30};
constexpr Vec2 kLevelAt{385, 310};
constexpr engine::Size kMaxLevelBox{250, 30};
constexpr Vec2 kMaxLevelAt{440, 274};
constexpr float kCostFontSize = 22;
constexpr engine::Size kCostBox{108, 24};
constexpr Vec2 kCostAt{560, 316};
constexpr engine::Size kNameBox{200, 25};
constexpr Vec2 kSkillNameAt{128, 168};
constexpr Vec2 kLeaderNameAt{160, 78};
// The skill's level and turns stand by their lower right corners.
constexpr engine::Size kSkillNumberBox{150, 30};
// With the anchor at the right, the 150 wide box runs from x 305 to 455, and longer numbers grow
// to the left.
constexpr Vec2 kSkillLevelAt{455, 168};
constexpr Vec2 kSkillTurnsAt{580, 168};
constexpr engine::Size kDescriptionBox{500, 25};
constexpr Vec2 kSkillDescriptionAt{80, 126};
constexpr Vec2 kLeaderDescriptionAt{80, 38};
constexpr engine::Size kExpBox{300, 30};
constexpr Vec2 kNextExpAt{540, 238};
// The experience shown is what the card needs for its second level.
constexpr int kNextLevel = 2;
constexpr engine::Color kSkillName{21, 168, 254};
constexpr engine::Color kLeaderName{254, 203, 0};
constexpr engine::Color kDescription{17, 35, 60};

engine::Node& addSprite(engine::Node& parent, engine::Ref<engine::Sprite> sprite, Vec2 at, Vec2 anchor, int z) {
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    // The parent takes over the sprite; the returned reference is valid only while the sprite
    // lives.
    return *parent.addChild(std::move(sprite), z);
}

// Fixes the font size at 24, so text of another size has to go to rows::label directly, as the
// cost does.
void label(engine::Node& parent, const std::string& text, engine::Size box, Align align, Vec2 at,
           engine::Color color = engine::kWhite, bool shadow = true, Vec2 anchor = {0, 0}) {
    rows::label(parent, text, {24, box, align, at, color, shadow ? rows::kShadow : rows::kNoShadow, 1, anchor});
}
} // namespace

EvoOverShow::EvoOverShow(std::function<void()> done) : m_done(std::move(done)) {
    CGameData& store = *CGameData::Inst();
    for (const char* sheet : kSheets)
        engine::pictures().addSheet(sheet);
    enableTouch(0, engine::TouchMode::Swallow);
    const int before = store.getCidBeforeEvo();
    const int after = store.getCidAfterEvo();
    addSprite(*this, engine::Sprite::fromFile("show_bg.png"), kCentre, {0.5, 0.5}, 0).setScale(kBackgroundScale);

    auto& old =
        addSprite(*this, engine::Sprite::fromFile(engine::format("%d_hero.png", before)), kCardFoot, {0.5, 0}, 0);
    old.runAction(act::sequence(act::delay(kOldCardWait), act::fadeOut(kOldCardFade),
                                act::call([this] { showTorchParticle(); })));

    std::vector<engine::Picture> frames;
    for (int i = 1; i <= kShineFrames; ++i)
        frames.push_back(engine::pictures().frame(engine::format("shine00%02d.png", i)));
    // Ending on the blank picture leaves nothing of the shine on the screen, and starting from it
    // hides the sprite during the first 0.5 s.
    frames.push_back(engine::pictures().frame("blank.png"));
    auto& shine = addSprite(*this, engine::Sprite::fromFrame("blank.png"), kCardFoot, {0.5, 0}, 1);
    shine.setScale(kShineScale);
    const float perFrame = kShineSeconds / static_cast<float>(frames.size());
    shine.runAction(act::sequence(act::delay(kShineWait), act::animate(std::move(frames), perFrame)));

    auto& light = addSprite(*this, engine::Sprite::fromFile("evolutionlight.png"), kCentre, {0.5, 0.5}, kLightZ);
    light.setScale(kLightScale);
    // Without this the light would cover the cards during its delay, before the fade in begins.
    light.setOpacity(0);
    light.runAction(act::sequence(act::delay(kLightWait), act::fadeIn(kLightFadeIn), act::delay(kLightHold),
                                  act::fadeOut(kLightFadeOut)));

    auto& fresh = addSprite(*this, engine::Sprite::fromFile(engine::format("%d_hero.png", after)), kCardFoot, {0.5, 0},
                            kNewCardZ);
    // Hidden until its fade starts, for otherwise both cards would be seen from the first moment.
    fresh.setOpacity(0);
    fresh.runAction(
        act::sequence(act::delay(kNewCardWait), act::fadeIn(kNewCardFadeIn), act::call([this] { showCardInfo(); })));
}

void EvoOverShow::showCardInfo() {
    CGameData& store = *CGameData::Inst();
    const std::optional<CCardBaseInfo> card =
        store.getCardBaseInfByCid(static_cast<std::uint16_t>(store.getCidAfterEvo()));
    // An unknown card number ends the screen without a panel, and showsCardInfo stays false; a
    // touch still hands control back.
    if (!card)
        return;
    m_infoShown = true;
    rows::picture(*this, "pa_information.png", kInfoAt);
    rows::head(*this, card->cid, kHeadAt);
    label(*this, std::to_string(card->hp), kStatBox, Align::Right, kHpAt);
    label(*this, std::to_string(card->attack), kStatBox, Align::Right, kAttackAt);
    label(*this, std::to_string(card->recover), kStatBox, Align::Right, kRecoverAt);
    label(*this, "1", kLevelBox, Align::Left, kLevelAt);
    label(*this, std::to_string(card->max_lv), kMaxLevelBox, Align::Left, kMaxLevelAt);
    rows::label(*this, std::to_string(card->cost),
                {kCostFontSize, kCostBox, Align::Left, kCostAt, engine::kWhite, rows::kShadow, 1, {0, 0}});
    const CSkillLib& skills = *CSkillLib::Ins();
    // Skill 0 means the card has none and shows the word for nothing, while a number that the
    // library does not know leaves the name empty.
    const std::string skillName = card->skid ? skills.getManSkillName(card->skid).value_or("") : localized("nothing");
    label(*this, skillName, kNameBox, Align::Left, kSkillNameAt, kSkillName, false);
    if (card->skid > 0) {
        // The skill level belongs to the player's own copy, found through combine slot 0; the
        // record read above holds only what all cards of that number share.
        const std::optional<CUserCardInfo> evolved = store.getUsrCardInfByUcid(store.getCombineCard(0));
        // Without the evolved card's record the skill counts from its first level.
        const int level = evolved ? evolved->sk_lv : 1;
        const CManSkillInfo* info = skills.getManSkill(card->skid);
        label(*this, std::to_string(level), kSkillNumberBox, Align::Right, kSkillLevelAt, engine::kWhite, false,
              {1, 0});
        // A skill missing from the library shows 0 turns.
        label(*this, std::to_string(info ? info->coolDown(level) : 0), kSkillNumberBox, Align::Right, kSkillTurnsAt,
              engine::kWhite, false, {1, 0});
        label(*this, skills.getManSkillDsp(card->skid).value_or(""), kDescriptionBox, Align::Left, kSkillDescriptionAt,
              kDescription, false);
    }
    const std::string leaderName =
        card->leader_skid ? skills.getAutoSkillName(card->leader_skid).value_or("") : localized("nothing");
    label(*this, leaderName, kNameBox, Align::Left, kLeaderNameAt, kLeaderName, false);
    label(*this, skills.getAutoSkillDsp(card->leader_skid).value_or(""), kDescriptionBox, Align::Left,
          kLeaderDescriptionAt, kDescription, false);
    label(*this, std::to_string(store.getExpByType(card->exp_type, kNextLevel)), kExpBox, Align::Left, kNextExpAt);
}

// The listener is kept after the call, so each further touch calls it again, even before the panel
// is drawn.
bool EvoOverShow::onTouchBegan(const engine::Touch& /*touch*/) {
    if (m_done)
        m_done();
    return true;
}

// Children go first because their sprites still use the frames; then the sheets are removed and
// unused pictures dropped. Only the constructor loads and builds, so a layer that has exited is
// empty and has to be made anew.
void EvoOverShow::onExit() {
    removeAllChildren();
    for (const char* sheet : kSheets)
        engine::pictures().removeSheet(sheet);
    engine::pictures().dropUnused();
}
