#pragma once

#include "Common/CUiLayerBase.h"

class CommDlg;
struct CommDlgRet;

/// Looks at the device clock on every touch: a new day logs the player in again, a new hour fetches the
/// configuration again. Either locks it for 30 s. It lets every other touch through.
class CTimerLayer : public CUiLayerBase {
public:
    static constexpr float kLockSeconds = 30;

    CTimerLayer();

    void enter() override {}
    void exit() override {}

    void setTouchEnable(float elapsed);
    void cbCommDlg(const CommDlgRet& ret);
    CommDlg* dialog() const { return m_pCommDlg.get(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void update(float elapsed) override;
    /// The watcher stays as it is while the main scene is away.
    void onExit() override {}

private:
    void lock();
    void showDialog(int type);
    void removeDialog();

    engine::Ref<CommDlg> m_pCommDlg;
};
