#pragma once

#include "Common/Answer.h"

#include "engine/Layer.h"

#include <string>

class TextNode;

namespace engine {
class TextField;
}

struct CSeachFriendRet {
    static constexpr int kSearch = 1;
    int tag = 0;
};

/// The search panel: a field for another player's id, which takes digits and ASCII letters only, the player's own
/// id as a hint, and the search button. While it is up, a touch elsewhere opens or closes the keyboard.
class CSeachFriend : public engine::Layer {
public:
    explicit CSeachFriend(Answer<CSeachFriendRet> answer);
    ~CSeachFriend() override;

    void enter();
    void exit();
    /// Gives up the keyboard and the touches.
    void removeDispacher();
    /// Sends the typed id without its spaces; false when nothing was sent.
    bool requestSearchFriend();
    void menuCallback();

    /// The id as typed.
    std::string text() const;
    bool isKeyboardOn() const { return m_bKeyboardOn; }
    engine::TextField& field() const { return *m_pField; }
    TextNode& hintLabel() const { return *m_pHint; }

    /// Whether the field takes an insertion: its first byte must be an ASCII letter or digit.
    static bool acceptsInsertion(const std::string& inserted);

protected:
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void showKeyboard(bool on);

    Answer<CSeachFriendRet> m_answer;
    CSeachFriendRet m_ret;
    bool m_bKeyboardOn = false;
    engine::Ref<engine::TextField> m_pField;
    engine::Ref<TextNode> m_pHint;
};
