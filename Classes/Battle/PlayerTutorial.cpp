/*
 * Leads a new player through the battle screen, first with blinking covers and then with numbered
 * guide steps. onTouchBegan offers each accepted touch to takesTutorialTouch, which closes the
 * current prompt, carries out the action of the step and moves on. An open m_msgBox means that a
 * step is waiting for a touch.
 */
#include "Battle/Player.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"

#include "engine/Action.h"

using namespace engine;

namespace {

constexpr int kPromptZ = 10;
constexpr Vec2 kPromptPos{320, 268};
constexpr int kArrowZ = 500;
constexpr Vec2 kLeaderArrowPos{50, 678};
constexpr float kArrowBobSeconds = 0.5F;
constexpr Vec2 kArrowBob{0, -20};
// 500 blinks in 100 seconds make one blink every 0.2 seconds.
constexpr float kCoverBlinkSeconds = 100;
constexpr int kCoverBlinks = 500;

struct Cover {
    const char* picture = nullptr;
    Vec2 position;
};

constexpr Cover gNewbieCovers[Player::kCoverCount] = {
    {"newbiecover-coin.png", {40, 890}},    {"newbiecover-token.png", {442, 890}},
    {"newbiecover-menu.png", {585, 890}},   {"newbiecover-enemy frame.png", {320, 794}},
    {"newbiecover-heroes.png", {214, 630}}, {"newbiecover-hp.png", {478, 590}},
    {"newbiecover-friend.png", {580, 630}},
};

// The index is the guide step, not the number in the key: step 4 shows playertip10 and step 5
// shows playerTip3.
constexpr const char* gPlayerTips[] = {"playerTip1", "playerTip2", "playerTip4", "playerTip5",  "playertip10",
                                       "playerTip3", "playerTip6", "playerTip7", "playertip11", "playertip12"};

constexpr const char* gPlayerCoverTips[] = {"playerhdtip1", "playerhdtip2", "playerhdtip3",
                                            "playerhdtip4", "playerhdtip5", "playerhdtip6",
                                            "playerhdtip7", "hdadd7",       "hdadd8"};

// Guide steps whose prompt, once touched away, does something more than go on.
constexpr int kStepsThatOpenTheBoard[] = {0, 2, 5};
constexpr int kStepSendsTheTerminator = 1;
constexpr int kStepReadiesTheLeader = 6;
constexpr int kStepEndsTheCascade = 9;
constexpr int kFriendCoverTutorialStep = 3;

} // namespace

void Player::showPrompt(const std::string& key) {
    m_msgBox = addChild(makePromptBox(battle().text(key)), kPromptZ);
    m_msgBox->setPosition(kPromptPos);
    battle().showTouchTip();
}

void Player::showPromptOfStep(int step) {
    if (step >= 0 && step < static_cast<int>(std::size(gPlayerTips)))
        showPrompt(gPlayerTips[step]);
}

void Player::showCover() {
    // Needs a stage below kCoverCount, as the stage indexes both the table and m_covers.
    const Cover& cover = gNewbieCovers[m_iCoverStage];
    auto sprite = addChild(Sprite::fromFile(cover.picture));
    sprite->setPosition(cover.position);
    sprite->runAction(act::blink(kCoverBlinkSeconds, kCoverBlinks));
    m_covers[m_iCoverStage] = sprite;
    if (m_iCoverText < static_cast<int>(std::size(gPlayerCoverTips)))
        showPrompt(gPlayerCoverTips[m_iCoverText]);
}

bool Player::takesTutorialTouch() {
    // The stage starts at kCoverCount, which skips the covers unless a walk through them has been
    // set up.
    if (m_iCoverStage < kCoverCount && m_covers[m_iCoverStage]) {
        Sprite& cover = *m_covers[m_iCoverStage];
        cover.stopAllActions();
        // A blink may be stopped in its hidden half, so the cover is made visible again.
        cover.setVisible(true);
        ++m_iCoverStage;
        ++m_iCoverText;
        if (m_msgBox) {
            m_msgBox->removeFromParent();
            m_msgBox = nullptr;
        }
        // With seven covers the limit is 5: going from stage 4 to 5 shows another cover, while
        // going from 5 to 6 ends the walk and starts the guide.
        if (m_iCoverStage > kCoverCount - 2) {
            battle().removeTouchTip();
            m_iGuideStep = battle().newbieStep() == kFriendCoverTutorialStep ? 5 : 0;
            showPromptOfStep(m_iGuideStep);
        } else {
            showCover();
        }
        // The touch goes on to the cards.
        return false;
    }
    if (!m_msgBox)
        return false;
    // Removed before the step acts, because step 6 puts up a new prompt that must survive.
    m_msgBox->removeFromParent();
    m_msgBox = nullptr;
    battle().removeTouchTip();
    if (std::find(std::begin(kStepsThatOpenTheBoard), std::end(kStepsThatOpenTheBoard), m_iGuideStep) !=
        std::end(kStepsThatOpenTheBoard)) {
        openBoard();
    } else if (m_iGuideStep == kStepSendsTheTerminator) {
        sendTerminator();
    } else if (m_iGuideStep == kStepReadiesTheLeader) {
        if (m_cards[kLeaderPlace])
            m_cards[kLeaderPlace]->makeSkillReady();
        m_arrow = addChild(makeGuideArrow({30}), kArrowZ);
        m_arrow->setPosition(kLeaderArrowPos);
        m_arrow->setRotation(-90);
        // The second move reverses the first, so the arrow bobs 20 units without drifting.
        m_arrow->runAction(act::repeatForever(act::sequence(act::moveBy(kArrowBobSeconds, kArrowBob),
                                                            act::moveBy(kArrowBobSeconds, Vec2{} - kArrowBob))));
        showPromptOfStep(kStepReadiesTheLeader + 1);
    } else if (m_iGuideStep == kStepEndsTheCascade) {
        // cbStoneGrid runs with the step at 10; it then goes back to 9, so that the shared
        // increment below ends at 10 and not 11.
        m_iGuideStep = kStepEndsTheCascade + 1;
        cbStoneGrid();
        m_iGuideStep = kStepEndsTheCascade;
    }
    ++m_iGuideStep;
    return true;
}
