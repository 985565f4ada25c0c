#pragma once

#include "Common/Answer.h"

#include "engine/Layer.h"

#include <string>

struct CUserCardInfo;

struct AddFriendRet {
    /// The helper to send a friend request to; empty for none.
    std::string fid;
};

/// After a won run: the helper who came along, with the points they gave, and for a helper who is no friend yet
/// the question whether to send a friend request. It is rebuilt on every showing and takes every touch while open.
class AddFriend : public engine::Layer {
public:
    static constexpr int kOkTag = 123;
    static constexpr int kCancelTag = 456;

    explicit AddFriend(Answer<AddFriendRet> answer);

    void show();
    void hide();

    bool isFriend() const { return m_isFriend; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    void procAsFriend();
    void procAsOther();
    void addTitle();
    void procFriendInfBar(const CUserCardInfo* card);

    Answer<AddFriendRet> m_answer;
    AddFriendRet m_ret;
    bool m_isFriend = false;
};
