#pragma once

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <functional>

struct CSkillDlgRet {
    bool ok = false;
};

/// Asks whether to use a ready card's active skill: its name, description and cool-down, OK and cancel.
class CSkillDlg : public engine::Layer {
public:
    static constexpr int kOkTag = 11;
    static constexpr int kCancelTag = 12;

    static engine::Ref<CSkillDlg> initDlg(std::function<void(const CSkillDlgRet&)> listener);
    explicit CSkillDlg(std::function<void(const CSkillDlgRet&)> listener);

    void setSkillID(int id);
    void setCD(int coolDown);
    void show(bool open);
    bool isShown() const { return m_bShown; }
    /// Presses an item as a touch would.
    void press(int tag);

protected:
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return m_bShown; }
    void onExit() override { removeAllChildren(); }

private:
    bool m_bShown = false;
    engine::Ref<engine::Sprite> m_frame;
    engine::Ref<engine::Node> m_name;
    engine::Ref<engine::Node> m_description;
    engine::Ref<engine::Node> m_coolDown;
    engine::Ref<engine::Node> m_fixed;
    engine::Ref<engine::MenuItem> m_ok;
    engine::Ref<engine::MenuItem> m_cancel;
    CSkillDlgRet m_ret;
    std::function<void(const CSkillDlgRet&)> m_listener;
};
