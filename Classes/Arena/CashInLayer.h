#pragma once

#include "Data/Records/Player.h"

#include "engine/Layer.h"

#include <array>
#include <functional>
#include <string>

class TextNode;
class TitleBar;

/// The spoils of a won run: the names of the floor and room, the gold and exp counted up from nothing, then up to
/// three pages, each advanced by a touch: the level gained, the first clear and the cards won. A touch on the last
/// page closes the screen and tells the owner.
class CashInLayer : public engine::Layer {
public:
    enum Page { Page_None = 0, Page_LevelUp = 1, Page_FirstClear = 2, Page_Cards = 3 };
    /// Ticks of the script, one each 0.015 s.
    static constexpr float kTickSeconds = 0.015F;
    static constexpr int kLastTick = 200;

    explicit CashInLayer(std::function<void()> closed);

    /// `before` is the player as the battle began; it must outlive the screen's showing.
    void show(const std::string& floorName, const std::string& roomName, int coins, int exp, const CUserInfo* before);
    void showAnimNum(float elapsed);
    void showLvlUpInfo();
    void showTongguanInfo();
    void showGetCardInfo();
    void hide();

    // What tests look at
    int page() const { return m_page; }
    int tick() const { return m_tick; }
    engine::Layer* pageLayer() const { return m_pPageLayer.get(); }
    TextNode* coinValue() const { return m_labels[kCoinValue].get(); }
    TextNode* expValue() const { return m_labels[kExpValue].get(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

private:
    enum Label {
        kFloorName,
        kRoomName,
        kCoinCaption,
        kCoinValue,
        kExpCaption,
        kExpValue,
        kNextCaption,
        kNextValue,
        kLabelCount
    };

    void makeLabels(const std::string& floorName, const std::string& roomName);
    void moveLabel(Label label);
    void countCoins();
    void countExp();
    void emptyPage();
    void close();

    std::function<void()> m_closed;
    int m_page = Page_None;
    int m_levelGain = 0;
    const CUserInfo* m_before = nullptr;
    int m_coinTarget = 0;
    int m_expTarget = 0;
    float m_coinShown = 0;
    float m_expShown = 0;
    int m_tick = 0;
    engine::Ref<TitleBar> m_pTitle;
    engine::Ref<engine::Layer> m_pPageLayer;
    std::array<engine::Ref<TextNode>, kLabelCount> m_labels;
};
