#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <array>

class Card;

/// The bubble that shows a battle card's name, element, attack and active skill while a finger is on the card.
class CCardInfoDlg : public engine::Layer {
public:
    static engine::Ref<CCardInfoDlg> initDlg();
    CCardInfoDlg();

    void setCardInfo(const Card& card);
    void setSkill(int skillId, int coolDown);
    void setPosition(engine::Vec2 position) override;
    /// Rows 1 to 5.
    std::string row(int index) const;

protected:
    void onExit() override { removeAllChildren(); }

private:
    void setRow(int index, const std::string& text);

    engine::Ref<engine::Sprite> m_frame;
    std::array<engine::Ref<engine::Node>, 5> m_rows;
    std::array<std::string, 5> m_texts;
};
