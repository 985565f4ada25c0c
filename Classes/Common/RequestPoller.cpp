/*
 * Carries one request at a time from sending to its outcome and shows the dialogs on the way.
 * Starting a request stores it, sends it and wakes a child node that polls the store's status on
 * every frame. Polling ends in the success handler, the failure handler or a retry dialog, whose
 * answer resends or cancels. Starting another request drops the earlier one's handlers.
 */
#include "Common/RequestPoller.h"

#include "Common/CommDlg.h"
#include "Common/SceneHost.h"

#include "Data/CGameData.h"
#include "Data/RequestStatus.h"

#include "engine/Engine.h"

/// Gives the poller a look at the store on every frame of its host.
class RequestPoller::Pump : public engine::Node {
public:
    explicit Pump(std::function<void()> tick) : m_tick(std::move(tick)) {}
    void forget() { m_tick = nullptr; }

protected:
    void update(float /*elapsed*/) override {
        if (m_tick)
            m_tick();
    }

private:
    std::function<void()> m_tick;
};

RequestPoller::RequestPoller(engine::Node& host, int dialogZ, CGameData* store)
    : m_host(host), m_dialogZ(dialogZ), m_store(store) {}

RequestPoller::~RequestPoller() {
    // The pump's function captures this poller, so it is emptied first, also for the case where
    // the pump outlives it.
    if (m_pump)
        m_pump->forget();
    // A host that outlives the engine, as a singleton screen may, has nothing left to take its children down.
    if (!engine::Engine::isRunning())
        return;
    removeDialog();
    if (m_pump)
        m_pump->removeFromParent();
}

CGameData& RequestPoller::store() const {
    return m_store ? *m_store : *CGameData::Inst();
}

void RequestPoller::run(Request request) {
    stop();
    m_request = std::move(request);
    if (!m_pump)
        m_pump = m_host.addChild(engine::make<Pump>([this] { poll(); }));
    m_pump->scheduleUpdate();
    m_waiting = true;
    sendNow();
}

void RequestPoller::stop() {
    m_waiting = false;
    m_sent = false;
    removeDialog();
    if (m_pump)
        m_pump->unscheduleUpdate();
}

bool RequestPoller::isBusy() const {
    return m_waiting || m_dialog;
}

void RequestPoller::sendNow() {
    m_sent = m_request.send && m_request.send();
}

void RequestPoller::poll() {
    if (!m_waiting)
        return;
    const int status = store().getReqStat();
    if (status == kReqStatRequesting) {
        showDialog(CommDlgType_Connecting);
        return;
    }
    // Checked before the status is read as an outcome: until a send is accepted, that status
    // belongs to another request.
    if (!m_sent) {
        // Refused while another request was in flight: that one has ended now.
        sendNow();
        return;
    }
    removeDialog();
    // Waiting ends before the handlers run; done afterwards, it would cancel a request that a
    // handler has just started.
    m_waiting = false;
    m_pump->unscheduleUpdate();
    if (status == kReqStatOk) {
        // The handler may start the next request, which replaces this one.
        const auto onSuccess = m_request.onSuccess;
        if (onSuccess)
            onSuccess();
        return;
    }
    // A handler that returns true has dealt with the failure, and no retry dialog follows.
    if (const auto onFailure = m_request.onFailure; onFailure && onFailure(status))
        return;
    showDialog(CommDlgType_Retry);
    popUp(*m_dialog);
}

void RequestPoller::showDialog(int type) {
    // poll asks for the connecting dialog on every frame of the wait, so one of the same type is
    // kept.
    if (m_dialog && m_dialogType == type)
        return;
    removeDialog();
    if (type == CommDlgType_Connecting)
        SceneHost::current().enableBottomPanel(false);
    m_dialogType = type;
    m_dialog = m_host.addChild(engine::make<CommDlg>([this](const CommDlgRet& answer) { answered(answer); },
                                                     static_cast<CommDlgType>(type), m_store),
                               m_dialogZ);
    m_dialog->setPosition(kDesignCentre);
}

void RequestPoller::removeDialog() {
    if (!m_dialog)
        return;
    m_dialog->removeFromParent();
    m_dialog = nullptr;
    m_dialogType = -1;
}

void RequestPoller::answered(const CommDlgRet& answer) {
    removeDialog();
    if (answer.retry && m_request.onRetry) {
        // Copied because onRetry may call run, which overwrites m_request while the function is
        // still running.
        const auto onRetry = m_request.onRetry;
        onRetry();
        return;
    }
    if (answer.retry) {
        m_waiting = true;
        m_pump->scheduleUpdate();
        sendNow();
        return;
    }
    // Cleared before onCancel, so the status of a request started there is not wiped.
    store().clearReqStat();
    const auto onCancel = m_request.onCancel;
    if (onCancel)
        onCancel();
}
