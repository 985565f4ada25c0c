#pragma once

#include "tests/Arena/ArenaKit.h"

#include "Shop/ShopMain.h"

#include "JNIProxy/JNIProxy.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// The phone's side of the bridge as a test sees it: it notes each command and may answer one with an event.
struct RecordingBridge : PlatformBridge {
    int getScreenWidth() override { return 640; }
    int getScreenHeight() override { return 960; }
    void showWebView(const std::string& /*text*/, int /*type*/) override {}
    void closeWebView() override {}
    int getUserId(int code, const std::string& text) override {
        commands.emplace_back(code, text);
        if (onCommand)
            onCommand(code);
        return 0;
    }
    /// The texts of the commands with that code.
    std::vector<std::string> texts(int code) const;

    std::vector<std::pair<int, std::string>> commands;
    std::function<void(int code)> onCommand;
};

/// The shop on the scene of a store logged in against a scripted server: the box grows by 5 slots for 20 coins,
/// stamina costs 10, and the player, uid "u1", holds 50 coins and 20 of 30 stamina.
struct ShopKit : ArenaKit {
    ShopKit();
    ~ShopKit();

    /// The player as the next reply reports them.
    void setPlayer(int coins, int stamina, int maxStamina);
    /// The prices of the configuration, read again.
    void setPrices(int boxCoins, int staminaCoins);
    /// A platform event, as the phone reports it.
    static void report(int event) { JNIProxy::platformCallBack(std::string(), event); }
    /// Presses the buy button of a pack, counting the poll's ticks from there.
    void buy(int buttonTag);
    /// Runs until the poll has ticked `count` times since the buy, and half its interval on.
    void untilTick(int count);

    RecordingBridge bridge;
    double sinceBuy = 0;
    engine::Ref<ShopMain> shop;
};

/// Whether the node or one below it is a label of that text.
bool holdsText(const engine::Node& node, const std::string& text);
