#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"

#include "engine/Layer.h"

#include <array>
#include <string>

class TextNode;

/// The draw kinds of `DialogForGacha`.
enum GachaDialogType {
    GachaDialogType_PointOne = 0,
    GachaDialogType_PointTen = 1,
    GachaDialogType_CoinOneToo = 2,
    GachaDialogType_CoinTen = 3,
    GachaDialogType_WeaponPointOne = 4,
    GachaDialogType_WeaponPointTen = 5,
    GachaDialogType_WeaponCoinOne = 6,
    GachaDialogType_WeaponCoinTen = 7,
    GachaDialogType_PointOneToo = 8,
    GachaDialogType_CoinOne = 9,
    GachaDialogType_WeaponPointOneToo = 10,
    GachaDialogType_WeaponCoinOneToo = 11,
    GachaDialogType_FreeSuper = 18,
    GachaDialogType_WeaponFree = 19,
};

/// What a draw costs, what the balance allows, and one button that confirms it (or leads to the shop when the
/// caller makes that the answer). The coin single draw also counts down to the next free super draw.
/// It takes every touch; its listener removes it.
class DialogForGacha : public engine::Layer {
public:
    static constexpr int kButtonTag = 281;
    /// A free super draw is due this long after the last one: 72 hours and 20 seconds.
    static constexpr int kFreeDrawPeriod = 259220;

    /// With no answer the dialog shows no button. `amount` is the balance of the draw's currency.
    DialogForGacha(Answer<DialogForGachaRet> answer, int amount, int kind);

    /// The countdown's tick.
    void updateTime(float elapsed);

    /// The three lines and the button's caption as built; empty when absent.
    const std::array<std::string, 3>& lines() const { return m_lines; }
    const std::string& buttonText() const { return m_button; }
    TextNode* countdown() const { return m_countdown.get(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    void compose(int amount, int kind);
    void layOut();

    Answer<DialogForGachaRet> m_answer;
    engine::Ref<TextNode> m_countdown;
    int m_freeDrawTime = 0;
    DialogForGachaRet m_ret;
    std::array<std::string, 3> m_lines;
    std::string m_button;
};
