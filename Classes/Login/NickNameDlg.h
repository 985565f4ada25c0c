#pragma once

#include "engine/Layer.h"
#include "engine/TextField.h"

#include <functional>
#include <optional>
#include <string>

class TextNode;

/// The nickname entry: a text field that starts with the stored or a random name, a random-name button and OK.
/// It takes every touch that reaches it.
class NickNameDlg : public engine::Layer {
public:
    static constexpr int kOkTag = 11;
    static constexpr int kFieldTag = 12;
    static constexpr int kRandomTag = 13;
    /// The most a name may take, a character of three bytes counting as two.
    static constexpr int kMaxWidth = 10;

    /// The answer gets the dialog itself, once OK has found the name acceptable.
    explicit NickNameDlg(std::function<void(NickNameDlg&)> answer);

    void show();
    /// None when the field holds no character.
    std::optional<std::string> getText() const;
    void setTips(const std::string& text);
    void setKeyboard();
    void showKeyboard();
    void hideKeyboard();
    void menuCallBack(int tag);

    static int calcWordCount(const std::string& text);
    /// An answer of true refuses the insertion.
    bool onTextFieldInsertText(const std::string& inserted);
    /// Deleting is always allowed.
    bool onTextFieldDeleteBackward(const std::string& deleted);

    engine::TextField* field() const { return m_pField.get(); }
    TextNode* tips() const { return m_pTips.get(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    std::function<void(NickNameDlg&)> m_answer;
    engine::Ref<engine::TextField> m_pField;
    engine::Ref<TextNode> m_pTips;
    bool m_bKeyboard = false;
};

/// The width of a name as the OK button measures it: a text with multibyte characters counts half its bytes.
int nicknameWidth(const std::string& name);
