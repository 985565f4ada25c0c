#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"

#include "engine/Layer.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class CShowCardInf;
class Dialog1;
class Dialog2;
class MsgBox;
class RequestPoller;

/// The team slot the player touched: 0 the leader, 1 to 4 the members, or `kLeave`.
struct TeamInfRet {
    static constexpr int kLeave = 255;
    int choice = kLeave;
};

/// The card team: leader and members with level and cost, the team's cost against the limit, its hp, its
/// recovery and attack per element, and the leader's skill. A touch on a slot asks for a card for it.
class TeamInf : public engine::Layer {
public:
    /// Team slots after the leader's.
    static constexpr int kMembers = 4;
    static constexpr int kEmptySlotTag = 333;
    static constexpr int kArrowTag = 776;
    static constexpr int kEndDialogTag = 82;

    explicit TeamInf(Answer<TeamInfRet> answer);
    ~TeamInf() override;

    void showTeamInfoList();
    void showResetDlg();
    /// The tutorial prompt of the stage reached.
    std::string getTeamInfoPrompt() const;

    Dialog2* resetDialog() const { return m_resetDlg.get(); }
    CShowCardInf* detailView() const { return m_detail.get(); }
    /// The cost line as shown.
    std::string costText() const;
    bool costOverLimit() const { return m_overLimit; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

private:
    void cbResetTeamInfo(const Dialog2Ret& answer);
    void resetTeamInfo();
    void waitShowInfo();
    void showPrompt(int stage);
    void sendTutorialStep();
    void newbieEnd(const Dialog1Ret& answer);
    void addSlot(int slot, float x, const std::optional<struct CUserCardInfo>& card);

    Answer<TeamInfRet> m_answer;
    TeamInfRet m_ret;
    std::array<engine::Ref<engine::Node>, 5> m_slots;
    engine::Ref<MsgBox> m_prompt;
    std::optional<int> m_stage;
    bool m_moved = false;
    engine::Vec2 m_touchStart;
    bool m_detailShown = false;
    bool m_overLimit = false;
    engine::Ref<engine::Node> m_costLabel;
    engine::Ref<Dialog2> m_resetDlg;
    engine::Ref<CShowCardInf> m_detail;
    std::unique_ptr<RequestPoller> m_poller;
};
