#pragma once

#include "Common/Answer.h"

#include "engine/Layer.h"
#include "engine/Menu.h"

struct ShowSelCtryRet {
    bool confirmed = false;
};

/// The confirmation of a kingdom: its leader in a pulsing light, its stone and name, OK and cancel.
class ShowSelCountry : public engine::Layer {
public:
    static constexpr int kOkTag = 250;
    static constexpr int kCancelTag = 251;

    explicit ShowSelCountry(Answer<ShowSelCtryRet> answer);

    void show(int kingdom);
    void btnCallback(int tag);
    engine::Menu* menu() const { return m_pMenu.get(); }

protected:
    void onExit() override { removeAllChildren(); }

private:
    Answer<ShowSelCtryRet> m_answer;
    ShowSelCtryRet m_ret;
    engine::Ref<engine::MenuItem> m_pOk;
    engine::Ref<engine::MenuItem> m_pCancel;
    engine::Ref<engine::Menu> m_pMenu;
};

/// What the tutorial shows of each of the three kingdoms.
struct Kingdom {
    /// The server's number.
    int number;
    const char* head;
    const char* leader;
    const char* stone;
    const char* nameKey;
};

/// By the server's number, 1 to 3; none for any other.
const Kingdom* kingdomByNumber(int number);
