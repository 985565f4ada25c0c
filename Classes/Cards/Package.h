#pragma once

#include "Cards/CardOrders.h"

#include "Common/Answer.h"
#include "Common/Results.h"
#include "Common/ScrollLayer.h"

#include "Data/Records/Cards.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Arrow;
class CConfirmLayer;
class CShowCardInf;
class Dialog2;
class PackCard;
class PackSelBtn;
class RequestPoller;
class TextNode;

/// What the card box is opened for.
enum PackageMode {
    PackageMode_Box = 0,
    PackageMode_Leader = 1,
    PackageMode_Member = 2,
    PackageMode_PwUpBase = 3,
    PackageMode_PwUpFood = 4,
    PackageMode_EvoBase = 5,
    PackageMode_Sell = 6,
    PackageMode_SkUpBase = 7,
    PackageMode_SkUpFood = 8,
};

/// The card the player chose; empty in the member pick means: take the member off the team.
struct CardSelRet {
    std::string ucid;
};

/// The scrolling grid of the player's cards, for viewing and locking them and for every pick of the generals tab.
/// Single picks answer with the chosen card; material picks write the combine queue; a sale it sends itself.
class Package : public ScrollLayer {
public:
    /// The grid's first row has its top here.
    static constexpr float kGridTop = 720;
    static constexpr int kCellTagBase = 100;
    static constexpr int kArrowTag = 666;
    /// A touch held this long shows the card's detail.
    static constexpr float kHoldSeconds = 1.3F;

    /// `remainingCost` bounds the cards that a team slot takes.
    Package(int mode, Answer<CardSelRet> answer, int remainingCost);
    ~Package() override;

    /// False when the box only closed an overlay of its own and stays.
    bool goback();
    void changePackgeCardRange();
    int getRangeType() const;
    void rangePackageCardWithType(enCardRangeType type);
    /// Works out the lock order.
    std::vector<PackCard*> rangePackageCardWithLock();
    /// Offers a design point to the pick panel; true when the panel's band took it.
    bool checkBtn(engine::Vec2 designPoint);
    void setAllCardGray(bool gray);

    int mode() const { return m_mode; }
    int ownedCount() const { return m_ownedCount; }
    int pickedCount() const { return m_picked; }
    /// The card shown at that place, counting from 0 in reading order.
    PackCard* cellAt(int displayIndex) const;
    PackSelBtn* panel() const { return m_panel.get(); }
    CShowCardInf* detailView() const { return m_detail.get(); }
    CConfirmLayer* actionPanel() const { return m_actions.get(); }
    Dialog2* dialog() const { return m_dialog.get(); }
    /// The top-left corner of a slot of the grid, in the box's space.
    engine::Vec2 slotCorner(int slot) const;
    /// How often an order has been worked out, for each order.
    const std::array<int, 6>& orderComputations() const { return m_computations; }

protected:
    bool acceptsTouchAt(engine::Vec2 /*local*/) const override { return true; }
    void onTap(engine::Vec2 local) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void update(float elapsed) override;
    void onExit() override;

private:
    enum class SaleStep { None, Sale, Refresh };

    // Building
    void addPanelOrPlate(const std::string& count);
    void layOutGrid();
    void addCells();
    engine::Ref<PackCard> makeCell(const CUserCardInfo& card) const;
    void refuseByMode(PackCard& cell, const CUserCardInfo& card);
    void addScrollBar(float lastSlotTop);
    void addTutorialArrow(engine::Vec2 corner);

    // Touch
    void waitShowInfo();
    /// The slot under a point of the box's space, if any.
    std::optional<int> slotAt(engine::Vec2 local) const;
    std::optional<int> cardAtSlot(int slot) const;
    void keepOverlaysStill();
    void cullCells();
    void showDetail(const CUserCardInfo& card);
    void cbCfm(const CCfmLayerRet& answer);
    void closeActions();

    // Picks
    void togglePick(PackCard& cell);
    int pickValue(const PackCard& cell) const;
    int skillNeed() const;
    void writePicks();
    void clearPicks();
    void moveTutorialArrow(const PackCard* unpicked);

    // Orders
    void placeInOrder(const std::vector<PackCard*>& order);
    std::vector<PackCard*> computeOrder(enCardRangeType type);
    void dropOrders();

    // Sale
    /// Opens the sale's ok-or-cancel dialog unless one is open.
    void askAboutSale(void (Package::*answer)(const Dialog2Ret&), const std::string& title, const std::string& text);
    /// Closes it; whether the player said yes.
    bool closeSaleDialog(const Dialog2Ret& answer);
    void showDlgSellUpThreeStars();
    void cbSellUpThreeStarsDlg(const Dialog2Ret& answer);
    void showDlgIsSell();
    void cbSellDlg(const Dialog2Ret& answer);
    void sendSale();
    void saleDone();
    void removeSoldCells();

    int m_mode;
    Answer<CardSelRet> m_answer;
    CardSelRet m_ret;
    int m_remainingCost;
    int m_ownedCount = 0;
    int m_capacity = 0;
    std::vector<CUserCardInfo> m_cards;
    std::vector<PackCard*> m_cells;

    engine::Size m_cell;
    int m_columns = 1;
    float m_gap = 0;

    bool m_holdFired = false;
    engine::Vec2 m_touchStart;
    engine::Vec2 m_lastTouch;

    std::optional<CUserCardInfo> m_chosen;
    int m_tappedIndex = -1;
    int m_picked = 0;
    int m_baseElement = 0;
    int m_baseSkillType = 0;
    std::string m_baseUpType;
    int m_baseSkillLevel = 0;
    std::string m_baseUcid;

    int m_order = 0;
    std::array<std::vector<PackCard*>, 6> m_orders;
    std::array<int, 6> m_computations{};

    SaleStep m_sale = SaleStep::None;

    /// Holds what stays still on the screen while the cards scroll.
    engine::Ref<engine::Node> m_still;
    engine::Ref<CShowCardInf> m_detail;
    engine::Ref<CConfirmLayer> m_actions;
    engine::Ref<engine::Node> m_shade;
    engine::Ref<PackSelBtn> m_panel;
    engine::Ref<engine::Node> m_plate;
    engine::Ref<TextNode> m_plateText;
    engine::Ref<Dialog2> m_dialog;
    engine::Ref<Arrow> m_arrow;
    std::unique_ptr<RequestPoller> m_poller;
};
