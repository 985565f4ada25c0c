#pragma once

#include "Common/Answer.h"

#include "engine/Layer.h"

#include <functional>

struct RealmSelectRet {
    int index = 0;
};

/// The box that names the chosen realm; a tap on it asks for the list.
class DefaultRealm : public engine::Layer {
public:
    /// Stays empty while no realm list is held.
    DefaultRealm(std::function<void()> pressed, int realm);
};

/// The list of realms to choose from: the first five of the realm list.
class RealmSelect : public engine::Layer {
public:
    static constexpr int kMaxRealms = 5;

    explicit RealmSelect(Answer<RealmSelectRet> answer);

    void cbList(int realm);

private:
    Answer<RealmSelectRet> m_answer;
    RealmSelectRet m_ret;
};

/// Makes the realm the chosen one: the account of the realm left is kept under its number, and the account last
/// used in the new one comes back. The protocol then talks to the new realm's server.
void switchRealm(int realm);
