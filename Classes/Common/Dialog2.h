#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"

#include "engine/Layer.h"
#include "engine/Menu.h"

#include <optional>
#include <string>

enum Dialog2Type {
    /// One OK item, answering ok false.
    Dialog2Type_Ok = 0,
    /// OK and cancel.
    Dialog2Type_OkCancel = 1,
    /// Expand the box, power up or sell: the choice is 11, 12 or 13.
    Dialog2Type_PackFull = 2,
    /// To the team view: choice 111.
    Dialog2Type_CostFull = 3,
    /// To the team view: choice 2012.
    Dialog2Type_FoodInTeam = 4,
    /// OK (choice 2013) and cancel (choice 2014).
    Dialog2Type_OkCancelCode = 5,
    /// The gift-code window with one OK item, answering ok false.
    Dialog2Type_ActiveCode = 100,
    /// The notice window with one OK item, answering ok false.
    Dialog2Type_Notice = 101,
};

/// A window with a title, a text and the buttons of its type. The OK and cancel types swallow every touch; the
/// others answer through a menu and let other touches through. Its listener removes it.
class Dialog2 : public engine::Layer {
public:
    static constexpr int kOkChoice = 2013;
    static constexpr int kCancelChoice = 2014;

    Dialog2(Answer<Dialog2Ret> answer, const std::optional<std::string>& title, const std::optional<std::string>& text,
            Dialog2Type type);

    Dialog2Type type() const { return m_type; }
    /// The answer of a menu item, by its tag.
    void menuCallBack(int tag);

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    void addWindow();
    void addTexts(const std::optional<std::string>& title, const std::optional<std::string>& text);
    void addButtons();
    void addMenu(const std::vector<engine::Ref<engine::MenuItem>>& items, engine::Vec2 at);

    Answer<Dialog2Ret> m_answer;
    Dialog2Type m_type;
    engine::Ref<engine::Node> m_okPicture;
    engine::Ref<engine::Node> m_cancelPicture;
    Dialog2Ret m_ret;
};
