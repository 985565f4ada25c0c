/*
 * Turns touches on the cards into the info bubble and into active skills. Pressing or sliding
 * shows the bubble, and releasing on a card whose skill is usable opens the dialog. A confirmed
 * answer puts the card's order into m_order and locks both the board and the cards. After a short
 * delay cbSkillDlg2 applies that order and unlocks them.
 */
#include "Battle/Player.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"
#include "Battle/CGameState.h"

#include "Rules/ActiveSkills.h"
#include "Rules/CSkillLib.h"

using namespace engine;

namespace {

constexpr float kSkillEffectDelay = 0.7F;

} // namespace

int Player::cardAt(Vec2 surfacePoint) const {
    const Vec2 point = toNodeSpace(surfacePoint);
    for (int place = 0; place < kCardPlaces; ++place) {
        const Card* card = m_cards[place].get();
        if (!card)
            continue;
        const Size size = card->contentSize();
        const Vec2 head = card->getCardPos() + card->position();
        // The rectangle starts at a corner while head is the centre: a head at (100, 50) with size
        // 80 by 60 starts at (60, 20).
        const Rect rect{{head.x - size.width / 2, head.y - size.height / 2}, size};
        if (rect.contains(point))
            return place;
    }
    return kNoCard;
}

void Player::showCardInfo(int place) {
    const Card& card = *m_cards[place];
    m_infoDlg->setCardInfo(card);
    m_infoDlg->setSkill(card.getManSkId(), card.getCD());
    m_infoDlg->setVisible(true);
}

bool Player::onTouchBegan(const Touch& touch) {
    if (!m_bTouchOn)
        return false;
    // The tutorial is asked first, so a touch that closes a guide prompt does not also open a
    // bubble.
    if (takesTutorialTouch())
        return true;
    const int place = cardAt(touch.position);
    if (place == kNoCard || CGameState::Instance()->getState() > enGameState_WaitTouch)
        return false;
    showCardInfo(place);
    return true;
}

void Player::onTouchMoved(const Touch& touch) {
    const int place = cardAt(touch.position);
    // Sliding off the cards keeps the last bubble on screen until the release hides it.
    if (place != kNoCard && CGameState::Instance()->getState() <= enGameState_WaitTouch)
        showCardInfo(place);
}

void Player::onTouchEnded(const Touch& touch) {
    // Hidden before any check, so the bubble also goes when the phase has moved on or a prompt is
    // open.
    m_infoDlg->setVisible(false);
    if (CGameState::Instance()->getState() > enGameState_WaitTouch || m_msgBox)
        return;
    const int place = cardAt(touch.position);
    if (place != kNoCard)
        openSkillDialog(place);
}

bool Player::isWaitingForTouch() const {
    return !isScheduled(&Player::attack) && !isScheduled(&Player::cbSkillDlg2) && !m_skillDlg->isShown() &&
           m_board->isWaitingForPick();
}

void Player::openSkillDialog(int place) {
    // Remembered for cbSkillDlg, which only gets the answer and not the card.
    m_iSelCard = place;
    const Card& card = *m_cards[place];
    if (card.getCD() != 0 || m_board->isFreeMode())
        return;
    const SkillSituation situation{
        .monsters = m_monsters, .hurt = m_iHp<m_iMaxHp, .shielded = m_iShieldTurns> 0, .stones = m_board->stones()};
    if (!mayUseSkill(card.getManSkId(), situation))
        return;
    m_skillDlg->setSkillID(card.getManSkId());
    m_skillDlg->setCD(card.getCDMax());
    m_skillDlg->show(true);
}

void Player::cbSkillDlg(const CSkillDlgRet& answer) {
    m_skillDlg->show(false);
    // A declined skill ends here, with the order untouched and no input locked.
    if (!answer.ok || m_iSelCard == kNoCard || !m_cards[m_iSelCard])
        return;
    m_board->enableTouch(false);
    m_order = m_cards[m_iSelCard]->useManSkill();
    scheduleOnce(&Player::cbSkillDlg2, kSkillEffectDelay);
    m_bTouchOn = false;
}

void Player::cbSkillDlg2(float /*elapsed*/) {
    unschedule(&Player::cbSkillDlg2);
    // The guide arrow has done its work once a skill is used.
    if (m_arrow) {
        m_arrow->removeFromParent();
        m_arrow = nullptr;
    }
    const int id = m_order.m_iManSkillId;
    const CManSkillInfo& skill = *CSkillLib::Ins()->getManSkill(id);
    // Heal, shield, free move and stone change stay on the player's side; the other effects also
    // pass the order to the owner.
    switch (skillEffect(id)) {
    case SkillEffect::Heal:
        m_iHp = healedBySkill(m_iHp, m_iMaxHp, m_order.m_iAmount);
        updateBlood();
        break;
    case SkillEffect::Shield:
        m_iShieldTurns = skill.m_turns;
        setShadowedText(*m_shieldCount, formatted("%d", m_iShieldTurns));
        m_shield->setVisible(true);
        m_shieldCount->setVisible(true);
        break;
    case SkillEffect::FullHealAndGravity:
        m_iHp = m_iMaxHp;
        updateBlood();
        m_owner(m_order);
        break;
    case SkillEffect::FreeMove:
        m_board->ignitFreeMode(skill.m_value);
        break;
    case SkillEffect::StoneChange:
        m_board->chgStone(skill.m_element, skill.m_param);
        break;
    default:
        // These marks are read by openSkillDialog through SkillSituation, so they influence which
        // skills may be used next.
        if (skillEffect(id) == SkillEffect::Poison)
            m_monsters.poisoned = true;
        else if (skillEffect(id) == SkillEffect::Delay)
            m_monsters.delayed = true;
        else if (skillEffect(id) == SkillEffect::ArmorBreak)
            m_monsters.armorBroken = true;
        m_owner(m_order);
        break;
    }
    m_board->enableTouch(true);
    m_bTouchOn = true;
}
