#pragma once

#include "Common/Layout.h"
#include "Common/Motion.h"

#include "engine/Ref.h"

#include <functional>

class CGameData;
class CommDlg;
struct CommDlgRet;

namespace engine {
class Node;
}

/// Sends a request of the store and sees it through: the connecting dialog while it is in flight, then either
/// `onSuccess` or the network dialog, whose retry sends it again and whose cancel clears the status and calls
/// `onCancel`. Outcomes are read on the frames after the send, so a handler may start the next request.
class RequestPoller {
public:
    struct Request {
        /// Sends; false when the store refused, in which case it is sent again once no request is in flight.
        std::function<bool()> send;
        std::function<void()> onSuccess;
        std::function<void()> onCancel;
        /// Called in place of sending again when the player asks to retry; the poller then rests.
        std::function<void()> onRetry;
        /// Shown the status of a failed request first; true when it dealt with the failure, in which case no
        /// network dialog opens and the poller rests.
        std::function<bool(int status)> onFailure;
    };

    /// Dialogs go on `host` at the design centre and at `dialogZ`. The store is `CGameData::Inst()` unless given.
    explicit RequestPoller(engine::Node& host, int dialogZ = kRequestDialogZ, CGameData* store = nullptr);
    ~RequestPoller();
    RequestPoller(const RequestPoller&) = delete;
    RequestPoller& operator=(const RequestPoller&) = delete;

    /// Replaces any request that is still being seen through; its handlers are not called.
    void run(Request request);
    /// Forgets the request and removes its dialogs without calling a handler.
    void stop();
    /// A request is being sent, waited for or shown as failed.
    bool isBusy() const;

    /// The network dialog now shown, if any.
    CommDlg* dialog() const { return m_dialog.get(); }

private:
    class Pump;

    void poll();
    void showDialog(int type);
    void removeDialog();
    void answered(const CommDlgRet& answer);
    void sendNow();
    CGameData& store() const;

    engine::Node& m_host;
    int m_dialogZ;
    CGameData* m_store;
    Request m_request;
    bool m_waiting = false;
    bool m_sent = false;
    int m_dialogType = -1;
    engine::Ref<CommDlg> m_dialog;
    engine::Ref<Pump> m_pump;
};
