#pragma once

#include "engine/Layer.h"
#include "engine/Menu.h"

#include <functional>

struct DeadDlgRet {
    static constexpr int kRevive = 111;
    static constexpr int kGiveUp = 112;

    int tag = 0;
};

/// Offers a revive for coins when the player's side has fallen; it only reports the button.
class DeadDlg : public engine::Layer {
public:
    DeadDlg(std::function<void(const DeadDlgRet&)> listener, unsigned price, unsigned coins);

    void menuCallback(int tag);
    const std::string& priceText() const { return m_priceText; }
    const std::string& reviveCaption() const { return m_reviveCaption; }

private:
    std::function<void(const DeadDlgRet&)> m_listener;
    DeadDlgRet m_ret;
    std::string m_priceText;
    std::string m_reviveCaption;
};

/// Closes every battle: the end title and a random tip, with one OK.
class CTipsDlg : public engine::Layer {
public:
    static constexpr int kTipCount = 31;

    explicit CTipsDlg(std::function<void()> listener);
    ~CTipsDlg() override;

    void show();
    std::string get1tip() const;
    void menuCallback();
    const std::string& tip() const { return m_tip; }

protected:
    void onExit() override { removeAllChildren(); }

private:
    std::function<void()> m_listener;
    engine::Ref<engine::Node> m_tipLabel;
    std::string m_tip;
};
