/*
 * Plays the player's side of a round: it holds the cards, the stone board, health and healing, and
 * turns erased stones into attack orders. startNewRound() resets the round and opens the board,
 * and the board reports each group, each combo step and its end through one callback that tells
 * them apart by the game state. After the end a timer sends one order per attacking card and then
 * a finished order to the owner, which passes the turn on. The owner answers with hits and, if the
 * battle goes on, with the next round.
 */
#include "Battle/Player.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"
#include "Battle/CGameState.h"
#include "Rules/Element.h"

#include "Common/Layout.h"
#include "Rules/LeaderSkills.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Numeric.h"

using namespace engine;

namespace {

constexpr int kBoardZ = 10;
constexpr int kCardLabelZ = 10;
constexpr int kHealLabelZ = 20;
constexpr int kShotZ = 20;
constexpr int kRaisedBarZ = 10;
constexpr Vec2 kBloodPos{320, 545};
constexpr Vec2 kInfoPos{320, 815};
constexpr Vec2 kSkillDlgPos{320, 325};
constexpr Vec2 kShieldPos{16, 915};
constexpr Vec2 kShieldCountPos{40, 915};
constexpr float kFirstOrderDelay = 0.6F;
constexpr float kOrderInterval = 0.2F;
constexpr float kGroupCountSeconds = 0.3F;
constexpr float kGroupCountDelay = 0.2F;
constexpr float kComboCountSeconds = 0.6F;
constexpr float kBarDelay = 0.3F;
// Cards use cursor values 0 to 5. At 6 the cards are done and the closing skill is still to be
// tried; at 7 only the finished order remains.
constexpr int kTerminatorPlace = 6;
constexpr int kFinishedPlace = 7;

bool isFirstTutorialBattle() {
    return battle().isNewbie() && battle().newbieStep() == 1;
}

const CUserCardInfo* ownedCard(const std::string& ucid) {
    for (const CUserCardInfo& card : battle().ownedCards()) {
        if (card.ucid == ucid)
            return &card;
    }
    return nullptr;
}

const char* elementSound(int element) {
    constexpr const char* kSounds[] = {nullptr, "water.wav", "fire.wav", "wood.wav", "light.wav", "dark.wav"};
    // Elements start at 1, so slot 0 is a filler. Anything outside 1 to 5 gives null, and send()
    // then plays no sound.
    return element >= 1 && element <= 5 ? kSounds[element] : nullptr;
}

} // namespace

Player::Player(std::function<void(const CAttackInfo&)> owner) : m_owner(std::move(owner)) {
    Layer::enableTouch(kTouchPriorityTeamSide, TouchMode::Swallow);
    if (battle().isNewbie())
        m_iCoverStage = isFirstTutorialBattle() ? 0 : kCoverCount - 1;
    // The friend cover of a later tutorial battle reads the text written for it.
    m_iCoverText = m_iCoverStage == kCoverCount - 1 ? kCoverCount - 1 : 0;
    m_board = addChild(make<StoneGrid>([this] { cbStoneGrid(); }), kBoardZ);
    addCards();
    applyHpSkill();
    // Health is filled only after addCards() has summed the maximum and applyHpSkill() has run;
    // the blood bar below is built with the same maximum.
    m_iHp = m_iShownHp = m_iMaxHp;
    m_board->setAdditionalDur(extraMoveSeconds(lineup()));

    m_blood = addChild(make<CPlayerBlood>(m_iMaxHp));
    m_blood->setPosition(kBloodPos);
    m_healLabel = addChild(CJumpNum::initNumber("greennum.png"), kHealLabelZ);
    m_healLabel->setPosition(kBloodPos);
    m_healLabel->setNumber(0, 0, 0);
    m_healLabel->setJump(false);
    m_healLabel->setVisible(false);
    m_infoDlg = addChild(CCardInfoDlg::initDlg());
    m_infoDlg->setPosition(kInfoPos);
    m_infoDlg->setVisible(false);
    m_skillDlg = addChild(CSkillDlg::initDlg([this](const CSkillDlgRet& answer) { cbSkillDlg(answer); }), 10);
    m_skillDlg->setPosition(kSkillDlgPos);
    m_skillDlg->setVisible(false);
    m_shield = addChild(battleSprite("sheild.png"));
    m_shield->setPosition(kShieldPos);
    m_shield->setVisible(false);
    m_shieldCount = addChild(shadowedText("0", 20));
    m_shieldCount->setPosition(kShieldCountPos);
    m_shieldCount->setVisible(false);
}

// Fills the places from the team and the helper and sums health and recovery over the cards found.
// A place without a record stays null, so each loop over the cards has to test for it.
void Player::addCards() {
    const CardTeam team = battle().team();
    for (int place = 0; place < kCardPlaces; ++place) {
        std::optional<CUserCardInfo> record;
        int leaderSkill = 0;
        if (place == kHelperPlace) {
            if (isFirstTutorialBattle())
                continue;
            record = battle().helperCard();
            // A stranger's card brings no leader skill.
            leaderSkill = record && battle().helperKind() != "other" ? record->leader_skid : 0;
        } else if (place < static_cast<int>(team.size()) && !team[place].ucid.empty()) {
            // A team entry whose card is not among the owned ones leaves its place empty.
            if (const CUserCardInfo* owned = ownedCard(team[place].ucid)) {
                record = *owned;
                leaderSkill = owned->leader_skid;
            }
        }
        if (!record)
            continue;
        m_cards[place] = addChild(make<Card>(place, *record, leaderSkill));
        auto label = addChild(CJumpNum::initNumber(elementNumberFont(record->ctype, "purplenum.png")), kCardLabelZ);
        m_cards[place]->setJumpNumber(label);
        // The recovery of the whole team, not of one card, is the base for each group of hearts.
        // Both sums saturate instead of overflowing.
        m_iRecoverSum = saturatedSum(m_iRecoverSum, m_cards[place]->getRecover());
        m_iMaxHp = saturatedSum(m_iMaxHp, m_cards[place]->getBaseHp());
    }
}

void Player::onExit() {
    disableTouch();
    // Stops the attack timer, so no order goes to the owner after the player has left the scene.
    unscheduleAll();
    removeAllChildren();
}

Lineup Player::lineup() const {
    Lineup cards;
    for (int place = 0; place < kCardPlaces; ++place) {
        // Empty places keep their default entry, so an index in the lineup still means the same
        // place as in the team.
        if (m_cards[place])
            cards[place] = m_cards[place]->stats();
    }
    return cards;
}

bool Player::attacks(int place) const {
    // A card that gathered no amount in this round sends no order.
    return m_cards[place] && m_cards[place]->amount() > 0;
}

void Player::initMatrix(int type) {
    // The type is kept because the prompts and the end of the attack depend on it, not just the
    // board's layout.
    m_iBoardType = type;
    m_board->initMatrix(type);
}

// Clears what the last round left, shows the shield and then opens the board, unless a tutorial
// cover or prompt has to come first.
void Player::startNewRound(bool delayed, bool armorBroken, bool poisoned) {
    removeChildrenTagged(*this, kGarbageTag);
    m_monsters = {delayed, armorBroken, poisoned};
    m_bErased = false;
    // The last order still carries the finished mark, which must not reach a new round.
    m_order.clear();
    m_iAtkCursor = 0;
    m_heal = {};
    m_healLabel->setVisible(false);
    // The count drops as a round begins: 2 becomes 1 and is shown, and one round later 0 hides the
    // shield and beAttacked() no longer applies it.
    if (m_iShieldTurns > 0)
        --m_iShieldTurns;
    m_shield->setVisible(m_iShieldTurns >= 1);
    m_shieldCount->setVisible(m_iShieldTurns >= 1);
    if (m_iShieldTurns >= 1)
        setShadowedText(*m_shieldCount, formatted("%d", m_iShieldTurns));
    // Undoes the raising that updateBlood() does when the health changes.
    m_blood->setZOrder(0);

    // On this path and on the script board's second guide step the method returns with the board
    // still closed. The skill and combo prompts below differ: they appear and the board opens as
    // well.
    if (m_iCoverStage == 0 || (m_iCoverStage == kCoverCount - 1 && battle().newbieStep() == 3)) {
        showCover();
        return;
    }
    if (m_iBoardType == enBoardType_Script && m_iGuideStep == 2) {
        showPromptOfStep(m_iGuideStep);
        return;
    }
    const bool prompted = (m_iBoardType == enBoardType_Skill || m_iBoardType == enBoardType_Combo) && m_iGuideStep <= 9;
    if (prompted)
        showPromptOfStep(m_iGuideStep);
    openBoard();
}

void Player::openBoard() {
    // A drag already under way keeps its state.
    if (CGameState::Instance()->getState() != enGameState_Drag)
        CGameState::Instance()->setState(enGameState_WaitTouch);
    m_board->startNewRound();
}

void Player::cbStoneGrid() {
    const int state = CGameState::Instance()->getState();
    // In these two states the board has finished, so the round's healing is applied once and the
    // attack begins.
    if (state == enGameState_TeamAttack || state == enGameState_EnemyTurn) {
        // The combo board's ninth guide step shows its prompt instead, and neither healing nor
        // attack starts here.
        if (m_iBoardType == enBoardType_Combo && m_iGuideStep == 9) {
            showPromptOfStep(m_iGuideStep);
            return;
        }
        m_iHp = healed(m_iHp, m_iMaxHp, m_heal.amount);
        updateBlood();
        // Scheduled before attack(0), because a call that finds no card to send ends the turn and
        // unschedules the timer; scheduling afterwards would start it again. The 0.6 seconds
        // matter when a skill goes first, as attack() sets its own interval.
        schedule(&Player::attack, kFirstOrderDelay);
        if (!doAutoSkillBeforeAttacking())
            attack(0);
        return;
    }
    if (state == enGameState_ComboCount) {
        m_heal.addComboStep();
        m_healLabel->setNumber(m_heal.amount, kComboCountSeconds, 0);
        for (const auto& card : m_cards) {
            if (card)
                card->comboNotify();
        }
        battle().playEffect("jumpnum.wav");
        return;
    }
    // Records that stones were erased in this round; attack() lowers the cards' cooldowns only
    // then.
    m_bErased = true;
    const int element = m_board->getCurEraseElement();
    const int stones = m_board->getCurEraseCnt();
    const Vec2 from = m_board->getCurErasePos();
    if (element == enElement_Heart) {
        // Hearts feed the heal total, which stays pending until the board has finished.
        m_heal.addGroup(m_iRecoverSum, stones);
        shoot(from, m_blood->framePosition());
        m_healLabel->setVisible(true);
        m_healLabel->setNumber(m_heal.amount, kGroupCountSeconds, kGroupCountDelay);
        if (m_iBoardType == enBoardType_Script)
            showPromptOfStep(m_iGuideStep);
        return;
    }
    for (const auto& card : m_cards) {
        // Every card of the element receives the full count: with two matching cards, five stones
        // give five to each.
        if (card && card->getElement() == element) {
            shoot(from, card->getCardPos());
            card->stoneEraseNotify(stones);
        }
    }
}

// Sends at most one order per call. With cards ready at places 0 and 2, the first call sends 0,
// the second skips 1 and sends 2, and the third finds no more and goes on to the closing skill or
// the finished order.
void Player::attack(float /*elapsed*/) {
    schedule(&Player::attack, kOrderInterval);
    while (m_iAtkCursor < kTerminatorPlace && !attacks(m_iAtkCursor))
        ++m_iAtkCursor;
    if (m_iAtkCursor < kTerminatorPlace) {
        Card& card = *m_cards[m_iAtkCursor++];
        m_order = card.getAttackInfo();
        card.attack();
        send();
        return;
    }
    if (m_iAtkCursor == kTerminatorPlace) {
        // The cursor moves on before the skill is tried, so it is tried once a round. If it fires,
        // the finished order waits for the next tick.
        m_iAtkCursor = kFinishedPlace;
        if (doAutoSkillAfterAttacking()) {
            send();
            return;
        }
    }
    m_order.m_bFinished = true;
    // The finished order reuses the last one sent, so its element is replaced, or it would choose
    // that card's sound again. The receiver tests the finished mark before it reads the other
    // fields.
    m_order.m_iElement = kTerminatorElement;
    if (m_bErased) {
        for (const auto& card : m_cards) {
            if (card) {
                card->decCD();
                // Cards are reset only now, since attacks() needed their amounts until the cursor
                // had passed them.
                card->reset();
            }
        }
        m_healLabel->setVisible(false);
    } else {
        LOG_TRACE("m_bErased = false");
    }
    // The timer stops before the order leaves, so the turn is closed once. On the fire board the
    // prompt comes instead of the order, which keeps the monsters' turn from starting yet.
    unschedule(&Player::attack);
    if (m_iBoardType == enBoardType_FireMatch) {
        showPromptOfStep(m_iGuideStep);
        return;
    }
    send();
}

void Player::send() {
    if (const char* sound = elementSound(m_order.m_iElement))
        battle().playEffect(sound);
    m_owner(m_order);
}

void Player::sendTerminator() {
    m_order.m_bFinished = true;
    m_owner(m_order);
}

void Player::beAttacked(const CAttackInfo& hit) {
    // The hit is copied because the shield changes its amount. The shield goes first, so the
    // skills work on what it lets through.
    CAttackInfo order = hit;
    if (m_iShieldTurns > 0)
        order.m_iAmount = shielded(order.m_iAmount);
    doAutoSkillBeforeBeingAttacked(order);
    updateBlood();
    if (m_iBoardType == enBoardType_Script)
        showPromptOfStep(m_iGuideStep);
}

// Brings health into range and moves the bar only when the value differs from the one last shown.
// With a maximum of 1000, 1150 ends as 1000 and -150 as 0.
void Player::updateBlood() {
    m_iHp = std::min(m_iHp, m_iMaxHp);
    if (m_iHp != m_iShownHp) {
        m_blood->setZOrder(kRaisedBarZ);
        m_blood->setBlood(m_iHp, kBarDelay);
    }
    m_iHp = std::max(m_iHp, 0);
    m_iShownHp = m_iHp;
}

void Player::revive() {
    // Restores health only; opening the next round is left to the caller.
    m_iHp = m_iMaxHp;
    updateBlood();
}

void Player::shoot(Vec2 from, Vec2 to) {
    shootBullet(*this, from, to, kShotZ);
}
