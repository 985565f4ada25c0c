/*
 * Sets up and tears down the replay of an arena fight. startNewFight clears what an earlier replay
 * left and fades in a black cover; only then does cbStartFight read the fight from the store, add
 * the background and place both teams. When the opening banner has faded, StartFight starts the
 * timer that plays the rounds. The sprites are children of the layer, and the two teams keep
 * references to the pieces that later steps move or fade. endReplay drops them all and hands over
 * to the reward screen, whether the fight was played out or the layer left early.
 */
#include "PVP/PvpFightlayer.h"

#include "Common/Layout.h"
#include "Common/SceneHost.h"

#include "Data/CGameData.h"

#include "engine/Action.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>

// The replay's start: the cover, the background, the opening banner and the two teams.

namespace act = engine::act;
using engine::Vec2;

namespace {
constexpr int kCoverZ = -100;
constexpr int kBackgroundZ = -20;
constexpr float kCoverSeconds = 0.5F;
constexpr float kBackgroundScale = 1.25F;
constexpr float kFadeInSeconds = 0.5F;
constexpr Vec2 kBannerFrom{1320, 480};
constexpr float kBannerScale = 0.8F;
constexpr float kOpeningMoveSeconds = 1.0F;
constexpr float kOpeningFadeSeconds = 0.8F;
constexpr Vec2 kTriangleAt{580, 460};
constexpr float kTriangleSeconds = 0.5F;
constexpr float kTrianglePeriod = 3.5F;
constexpr float kBannerPeriod = 0.8F;
constexpr int kBossTrack = 2;

constexpr float kLeaderDelay = 1.0F;
constexpr float kMemberDelayStep = 0.2F;
constexpr int kLastHeadNumber = 1000;
/// Heights of the leader's card and bar, and of the members' heads and bars, by side.
constexpr float kLeaderY[] = {300, 660};
constexpr float kLeaderBarY[] = {195, 560};
constexpr float kMemberY[] = {100, 860};
constexpr float kMemberBarY[] = {35, 795};
constexpr float kLeaderX = 320;
constexpr float kLeaderHeight = 210;
constexpr float kLeaderFillX = 215;
constexpr float kLeaderBadgeX = 198;
constexpr float kMemberSpacing = 150;
constexpr float kMemberX = -50;
constexpr float kMemberFillX = -67;
constexpr float kMemberBadgeX = -85;

std::size_t sideIndex(int side) {
    return side == PvpFightlayer::kOwnSide ? 0 : 1;
}

/// A sheet frame of that name, else the picture file.
engine::Ref<engine::Sprite> pictureOf(const std::string& name) {
    if (engine::pictures().hasFrame(name))
        return engine::Sprite::fromFrame(name);
    return engine::Sprite::fromFile(name);
}
} // namespace

// Neither argument is used. The cover made here lasts until the first startNewFight, which removes
// all children and makes another.
PvpFightlayer::PvpFightlayer(engine::Node* /*owner*/, const std::function<void()>& /*selector*/) {
    m_pCover = addChild(engine::make<engine::ColorLayer>(engine::kBlack, 0, kDesignSize), kCoverZ);
}

PvpFightlayer::~PvpFightlayer() = default;

void PvpFightlayer::startNewFight() {
    // The timer stops before the children go, so no tick of an earlier replay can run against the
    // cleared teams and rounds.
    unschedule(&PvpFightlayer::updateTime);
    removeAllChildren();
    m_pCover = addChild(engine::make<engine::ColorLayer>(engine::kBlack, 0, kDesignSize), kCoverZ);
    m_round = 0;
    m_slot = 0;
    m_pBackground = nullptr;
    m_setup = {};
    m_rounds.clear();
    m_own = {};
    m_enemy = {};
    // From here on, leaving the layer counts as breaking off a replay, and onExit ends it
    // properly.
    m_replaying = true;
    m_pCover->runAction(act::sequence(act::fadeIn(kCoverSeconds), act::call([this] { cbStartFight(); })));
}

void PvpFightlayer::cbStartFight() {
    CGameData& store = *CGameData::Inst();
    // Must come before addself and addenemy, which read their cards from m_setup.
    m_setup = store.GetPVPLayerInfo();
    m_rounds = store.GetPvpRoundRecord();
    m_pBackground = addChild(engine::Sprite::fromFile("PVPBG.jpg"), kBackgroundZ);
    m_pBackground->setPosition(kDesignCentre);
    m_pBackground->setScale(kBackgroundScale);
    m_pBackground->setOpacity(0);
    m_pBackground->runAction(act::fadeIn(kFadeInSeconds));
    startStep();
    addself();
    addenemy();
}

void PvpFightlayer::startStep() {
    auto banner = addChild(engine::Sprite::fromFile("startFight.png"), 0, kBannerTag);
    banner->setPosition(kBannerFrom);
    banner->setScale(kBannerScale);
    banner->setOpacity(0);
    // The rounds start once the banner is through, 1.0 + 0.8 seconds after it appears.
    banner->runAction(act::sequence(act::elasticOut(act::moveTo(kOpeningMoveSeconds, kDesignCentre), kBannerPeriod),
                                    act::fadeOut(kOpeningFadeSeconds), act::call([this] { StartFight(); })));
    auto triangle = addChild(engine::Sprite::fromFile("triangle.png"), 0, kBannerTag);
    triangle->setPosition(kBannerFrom);
    // Wholly on the screen, however wide its picture.
    const float rightmost = kDesignSize.width - triangle->contentSize().width / 2;
    // On a design 640 wide, a picture 200 wide may go no further right than 540, so it stops there
    // instead of at 580.
    const Vec2 stop{std::min(kTriangleAt.x, rightmost), kTriangleAt.y};
    triangle->runAction(act::elasticOut(act::moveTo(kTriangleSeconds, stop), kTrianglePeriod));
    SceneHost::current().switchBgMusic(kBossTrack);
}

void PvpFightlayer::addself() {
    addTeam(kOwnSide);
}

void PvpFightlayer::addenemy() {
    addTeam(kEnemySide);
}

const PvpCard& PvpFightlayer::cardOf(int position, int side) const {
    // Position 0 is the leader, and the caller must keep the position below kTeamSize.
    const PvpSide& team = side == kOwnSide ? m_setup.challenger : m_setup.beChallenger;
    return team.cards[index(position)];
}

engine::Ref<engine::Sprite> PvpFightlayer::addPiece(const std::string& name, Vec2 at, float delay) {
    auto piece = addChild(pictureOf(name));
    piece->setPosition(at);
    piece->setOpacity(0);
    // Pieces start invisible and fade in after their delay, which makes the leader appear first
    // and the members one after another.
    piece->runAction(act::sequence(act::delay(delay), act::fadeIn(kFadeInSeconds)));
    return piece;
}

Vec2 PvpFightlayer::placeOf(int position, int side) {
    const std::size_t s = sideIndex(side);
    // The leader stands in the middle at x 320; members stand in a row 150 apart, with position 1
    // at 100 and position 2 at 250.
    if (position == 0)
        return {kLeaderX, kLeaderY[s]};
    return {kMemberSpacing * static_cast<float>(position) + kMemberX, kMemberY[s]};
}

void PvpFightlayer::addTeam(int side) {
    const std::size_t s = sideIndex(side);
    const PvpSide& team = side == kOwnSide ? m_setup.challenger : m_setup.beChallenger;
    Team& mine = pieces(side);

    const PvpCard& leader = team.cards[0];
    // Without a valid card id the leader has no card picture but still gets the HP bar, so
    // mine[0].card may be null.
    if (leader.cardId > 0) {
        mine[0].card = addPiece(engine::format("%d_hero.png", leader.cardId), placeOf(0, side), kLeaderDelay);
        // A full picture stands between its HP bar and the other side's.
        const float height = mine[0].card->contentSize().height;
        // A picture 420 high is scaled to 0.5; one of 210 or less keeps its size.
        if (height > kLeaderHeight)
            mine[0].card->setScale(kLeaderHeight / height);
    }
    mine[0].frame = addPiece("monsterblood8.png", {kLeaderX, kLeaderBarY[s]}, kLeaderDelay);
    mine[0].fill = addPiece(engine::format("mblood%d.png", leader.ctype), {kLeaderFillX, kLeaderBarY[s]}, kLeaderDelay);
    // Anchored at its left end, so that when Reducedblood lowers the x scale, the bar shrinks
    // toward the left and its start stays put.
    mine[0].fill->setAnchorPoint({0, 0.5});
    mine[0].fill->setScaleX(kLeaderBarScale);
    mine[0].badge =
        addPiece(engine::format("stone%ds.png", leader.ctype), {kLeaderBadgeX, kLeaderBarY[s]}, kLeaderDelay);

    for (int i = 1; i < team.cardCount && i < kTeamSize; ++i) {
        const PvpCard& member = team.cards[index(i)];
        // A skipped member leaves its slot's references null. The replay's steps test for that and
        // show nothing at such a position.
        if (member.cardId < 0 || member.cardId > kLastHeadNumber)
            continue;
        // For position 3 the delay is 1.0 + 0.6 seconds, and x is 450, which puts its head at 400.
        const float delay = kLeaderDelay + kMemberDelayStep * static_cast<float>(i);
        const float x = kMemberSpacing * static_cast<float>(i);
        Pieces& slot = mine[index(i)];
        slot.card = addPiece(engine::format("%d_head.png", member.cardId), placeOf(i, side), delay);
        slot.frame = addPiece("monsterblood3.png", {x + kMemberX, kMemberBarY[s]}, delay);
        slot.fill = addPiece(engine::format("mblood%d.png", member.ctype), {x + kMemberFillX, kMemberBarY[s]}, delay);
        slot.fill->setAnchorPoint({0, 0.5});
        slot.badge = addPiece(engine::format("stone%ds.png", member.ctype), {x + kMemberBadgeX, kMemberBarY[s]}, delay);
    }
}

void PvpFightlayer::StartFight() {
    // A fight without rounds has nothing to show but its outcome.
    if (m_rounds.empty()) {
        // The outcome banner calls endReplay itself, so the timer isn't needed.
        happyEnding(0);
        return;
    }
    schedule(&PvpFightlayer::updateTime, kActionSeconds);
}

void PvpFightlayer::onExit() {
    // endReplay clears the flag, so a replay that has already ended isn't ended a second time on
    // leaving.
    if (m_replaying)
        endReplay();
}

void PvpFightlayer::endReplay() {
    // Cleared before the calls to the host, so an onExit that they bring about does not start the
    // ending again.
    m_replaying = false;
    unschedule(&PvpFightlayer::updateTime);
    removeAllChildren();
    // These references would otherwise keep the removed sprites alive and let later code act on
    // them.
    m_pCover = nullptr;
    m_pBackground = nullptr;
    m_own = {};
    m_enemy = {};
    SceneHost& host = SceneHost::current();
    host.updateUsrInf();
    CGameData::Inst()->setIsFighting(false);
    host.showUsrInfPanel(true);
    host.showpvpMngr();
}
