#pragma once

#include "Data/Records/Cards.h"

#include "engine/Layer.h"

#include <optional>
#include <string>

/// One cell of the card box: the card's head with its star frame, level, marks and the dark cover of a refused,
/// dimmed or picked card. It keeps the values that the box sorts and sums by. (0, 0) is its top-left corner.
class PackCard : public engine::Layer {
public:
    /// How the second constructor refuses cards.
    enum Rule { Rule_NotSkillMaterial = 1, Rule_NoActiveSkill = 2 };

    static constexpr int kLevelMarkTag = 2439;
    static constexpr int kLevelTag = 2440;

    /// `markTeam` labels team members, `grayTeam` also refuses them.
    PackCard(const CUserCardInfo& card, bool markTeam, bool grayTeam);
    /// Team members are labelled and refused; other cards are refused by the rule.
    PackCard(const CUserCardInfo& card, bool markTeam, bool grayTeam, int rule);

    bool isGray() const { return m_gray; }
    void setGray(bool gray);
    /// Dims without refusing.
    void justSetGray();
    bool isSelected() const { return m_selected; }
    void setSel(bool selected);
    bool isPowUp() const { return m_base; }
    void setPowUp(bool base) { m_base = base; }
    bool isUsed() const { return m_inTeam; }
    bool islocked() const { return m_locked; }
    void setCostEnough(bool enough);
    void lockCard();
    void unlockCard();
    /// Stores the lock flag and shows it.
    void setIsLockCard(bool locked);

    const std::string& getUcid() const { return m_ucid; }
    int getcid() const { return m_cid; }
    int getcType() const { return m_element; }
    int getCategory() const { return m_category; }
    int getSellGold() const { return m_sellGold; }
    int getAttack() const { return m_attack; }
    int getHp() const { return m_hp; }
    int getRecover() const { return m_recover; }
    int getUpdTime() const { return m_updTime; }
    int getStar() const { return m_stars; }
    int getEatExp() const { return m_eatExp; }
    int getCost() const { return m_cost; }
    /// The card as the store holds it now.
    std::optional<CUserCardInfo> getUserCardInfo() const;

    engine::Size cellSize() const { return m_cellSize; }

private:
    void build(const CUserCardInfo& card);
    void markTeamMember(bool gray);
    void addLevelMarks(int level, int maxLevel);
    void cover();

    std::string m_ucid;
    int m_cid = 0;
    int m_category = 0;
    int m_updTime = 0;
    int m_eatExp = 0;
    int m_element = 0;
    int m_sellGold = 0;
    int m_attack = 0;
    int m_hp = 0;
    int m_recover = 0;
    int m_stars = 0;
    int m_cost = 0;
    engine::Size m_cellSize;
    bool m_gray = false;
    bool m_selected = false;
    bool m_inTeam = false;
    bool m_base = false;
    bool m_costEnough = true;
    bool m_locked = false;
    engine::Ref<engine::Node> m_cover;
    engine::Ref<engine::Node> m_pickMark;
    engine::Ref<engine::Node> m_lockMark;
};
