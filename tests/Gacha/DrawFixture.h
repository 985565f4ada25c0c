#pragma once

#include "Gacha/GachaMain.h"

#include "Common/SceneHost.h"

#include "tests/Common/Kit.h"
#include "tests/support/FakeServer.h"

#include <string>
#include <vector>

/// The draw tab in a scene of its own, logged in to a scripted server that knows two card kinds: number 12 of three
/// stars and number 13 of five.
struct DrawKit : Kit {
    static constexpr int kNow = 2'000'000;
    static constexpr int kPointPrice = 200;
    static constexpr int kCoinPrice = 30;

    struct Host : NullSceneHost {
        void showBottomPanel(bool show) override { bottomShown = show; }
        void showUsrInfPanel(bool show) override { userPanelShown = show; }
        void showFullPackDlg() override { ++fullBoxWarnings; }
        void goToShop() override { ++shopVisits; }
        void showTouchTip() override { touchTip = true; }
        void removeTouchTip() override { touchTip = false; }
        void cbGoTeamInfDlg() override { ++teamSteps; }

        bool bottomShown = true;
        bool userPanelShown = true;
        bool touchTip = false;
        int fullBoxWarnings = 0;
        int shopVisits = 0;
        int teamSteps = 0;
    };

    /// `player` holds the fields of the user info that the test sets, such as R"("coin":90)".
    explicit DrawKit(const std::string& player = {});
    ~DrawKit();

    /// The player as the next replies tell it.
    void setPlayer(const std::string& player);
    using Cards = std::vector<std::pair<std::string, int>>;
    /// The card list that the server gives from now on, as ucids and card numbers.
    void serveCards(const Cards& cards);
    /// The same, read into the store at once.
    void own(const Cards& cards);
    /// A draw reply of these ucids: one an object, more a list.
    static std::string drawReply(const std::vector<std::string>& ucids);
    /// How many of the requests since the last call name `method`.
    int sent(const std::string& method);
    /// Lets the reveal run from its start to where a touch closes it, and closes it.
    void playReveal();
    /// Taps a button of the network dialog now shown.
    void answerDialog(int tag);

    FakeServer server;
    Host drawHost;
    engine::Ref<GachaMain> tab;
};

/// A failure that the network dialog offers to send again.
inline const std::string kFailedReply = R"({"rc":100,"msg":"busy"})";
