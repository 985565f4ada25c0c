#pragma once

#include "tests/PVP/PvpKit.h"

#include "Friends/FriendMain.h"

#include <string>
#include <vector>

/// The interaction tab on the scene of a logged-in store, entered once.
struct FriendTab : PvpKit {
    explicit FriendTab(int level = 10, int requests = 2);

    /// A friend-list or request-list reply of players named by their fids.
    static std::string players(const std::string& member, const std::vector<std::string>& fids, int max = 20);
    std::string title() const;
    /// The texts of a dialog or panel and of what it holds.
    static std::vector<std::string> textsOf(const engine::Node* node);
    /// Answers the network dialog now shown.
    void answer(bool retry);

    engine::Ref<FriendMain> tab;
};
