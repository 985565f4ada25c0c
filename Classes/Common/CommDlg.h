#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"

#include "engine/Layer.h"

#include <optional>
#include <string>
#include <string_view>

class CGameData;

enum CommDlgType {
    CommDlgType_Connecting = 0,
    CommDlgType_Retry = 1,
};

/// The network dialog: a request in flight, or why the last one failed with the buttons that the failure allows.
/// It reads the request status once, when it is made, answers as often as its buttons are touched, and swallows
/// every touch while it is in the scene. Its creator places it at the design centre and removes it.
class CommDlg : public engine::Layer {
public:
    static constexpr int kRetryTag = 187;
    static constexpr int kCancelTag = 204;

    /// The store is `CGameData::Inst()` unless given.
    CommDlg(Answer<CommDlgRet> answer, CommDlgType type, CGameData* store = nullptr);

    /// The status read when the dialog was made.
    int status() const { return m_status; }
    /// The failure's text as shown; empty for none.
    const std::string& message() const { return m_message; }
    /// Whether the failure can be sent again.
    bool offersRetry() const { return childByTag(kRetryTag) != nullptr; }
    bool offersCancel() const { return childByTag(kCancelTag) != nullptr; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    void buildConnecting();
    void buildRetry(CGameData& store);
    void addButtons(CGameData& store);
    void addTexts(const std::optional<std::string>& error);
    /// The server found the account bound elsewhere: the bound one becomes the one logged in with.
    static void swapStoredAccount();

    Answer<CommDlgRet> m_answer;
    CommDlgRet m_ret;
    int m_status;
    std::string m_message;
};

/// The language key of the text shown for a server's failure message, or none when the message is shown itself.
/// A code counts only as a whole number in the message.
const char* commDlgTextKey(std::string_view message);
/// Whether the message carries the code that swaps the stored account for the bound one.
bool commDlgSwapsAccount(std::string_view message);
