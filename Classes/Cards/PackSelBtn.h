#pragma once

#include "engine/Layer.h"

#include <string>

class TextNode;

/// The panel under the card box while materials or cards to sell are picked: OK and Clear, the running sums and
/// the box's count. It only shows: the box decides what a touch on it means and keeps it still while cards scroll.
class PackSelBtn : public engine::Layer {
public:
    enum Kind { Kind_PowerUp, Kind_Sell, Kind_SkillUp };

    /// Power-up materials: gold per material.
    PackSelBtn(const std::string& count, int coinPerMaterial);
    /// Cards to sell.
    explicit PackSelBtn(const std::string& count);
    /// Skill-up materials: the gold of the skill-up; the flag only tells this kind apart.
    PackSelBtn(const std::string& count, int coin, bool skillUp);

    void add1cardUp(int exp);
    void rmv1cardUp(int exp);
    void add1cardSkillUp(int points, int need);
    void rmv1cardSkillUp(int points, int need);
    void add1cardSell(int gold);
    void rmv1cardSell(int gold);
    int getGoldSell() const { return m_goldSum; }
    void setCardNum(const std::string& count);
    void clear();

    int pickedCount() const { return m_picked; }
    /// The two value texts, as shown.
    std::string firstValue() const;
    std::string secondValue() const;
    /// The buttons look usable.
    bool looksEnabled() const;

protected:
    void onExit() override;

private:
    PackSelBtn(Kind kind, const std::string& count, int coin);
    void initBtn();
    void addCaptions(const char* first, const char* second);
    void picked(int value);
    void unpicked(int value);
    void showValues();
    void showSkillChance(int need);
    void showCovers(bool shown);

    Kind m_kind;
    int m_picked = 0;
    int m_sum = 0;
    int m_goldSum = 0;
    int m_coin = 0;
    int m_percent = 0;
    engine::Ref<TextNode> m_first;
    engine::Ref<TextNode> m_second;
    engine::Ref<TextNode> m_count;
    engine::Ref<engine::Node> m_okCover;
    engine::Ref<engine::Node> m_clearCover;
};
