// A player on the second realm whose server turns one request down before the login has finished: the dialog says
// why, and its OK sends the request again to that realm, not to the one that the server's address names.
#include "tests/journeys/Journey.h"

#include "Main/MainScene.h"

#include "Data/CGameData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using testing::Contains;
using testing::Each;
using testing::StartsWith;

namespace {

constexpr const char* kChosenRealm = "Chengdu";
/// The second realm's uids start here, apart from the first realm's.
constexpr long long kChosenRealmFirstUid = 20001;
constexpr const char* kTurndownMessage = "Too many commanders are arriving at once, try again in a moment";
/// A code that the dialog lets the player send again.
constexpr int kServersRc = 100;

/// Turns the first request of one method down, on the chosen realm only, and notes where every request went.
class OneTurndown {
public:
    explicit OneTurndown(std::string method) : m_method(std::move(method)) {}

    localserver::TurnDownRule rule() {
        return [this](std::string_view realm, std::string_view method) -> std::optional<localserver::Turndown> {
            const std::lock_guard lock(m_mutex);
            m_sent.push_back(std::string(realm) + " " + std::string(method));
            if (m_done || realm != kChosenRealm || method != m_method)
                return std::nullopt;
            m_done = true;
            return localserver::Turndown{kServersRc, kTurndownMessage};
        };
    }

    bool done() {
        const std::lock_guard lock(m_mutex);
        return m_done;
    }
    /// "REALM METHOD" for each game request since the last call.
    std::vector<std::string> takeSent() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_sent, {});
    }

private:
    std::string m_method;
    std::mutex m_mutex;
    bool m_done = false;
    std::vector<std::string> m_sent;
};

/// From the title: the realm box, the second realm, then the loading and the login button.
void enterChosenRealm(Journey& journey) {
    journey.wait(1);
    ASSERT_TRUE(journey.tap("Change"));
    journey.wait(1);
    ASSERT_TRUE(journey.tap(kChosenRealm));
    journey.wait(1);
    ASSERT_TRUE(journey.shows(kChosenRealm));
    journey.enterGame();
}

long long shownUid() {
    const std::optional<CUserInfo> player = CGameData::Inst()->getUsrInfo();
    return player ? std::atoll(player->uid.c_str()) : 0;
}

/// The dialog tells the turndown, and its OK is the way on.
void answerTheDialog(Journey& journey, OneTurndown& server) {
    ASSERT_TRUE(server.done());
    ASSERT_TRUE(journey.shows(kTurndownMessage)) << "the dialog says why, not what the search after it met";
    server.takeSent();
    ASSERT_TRUE(journey.tap("OK"));
    journey.wait(3);
}

} // namespace

TEST(RealmJourney, ANewPlayerWhoseFirstSessionIsTurnedDownStartsOnTheChosenRealm) {
    if (faults::active())
        GTEST_SKIP() << "the journey brings a server of its own";
    OneTurndown server("User.getSession");
    Journey journey(accountNoFolderHolds("newcomer"), server.rule());
    enterChosenRealm(journey);
    journey.logIn();
    answerTheDialog(journey, server);

    const std::vector<std::string> sent = server.takeSent();
    EXPECT_THAT(sent, Contains(std::string(kChosenRealm) + " User.getSession"));
    EXPECT_THAT(sent, Contains(std::string(kChosenRealm) + " Config.get"));
    EXPECT_THAT(sent, Each(StartsWith(std::string(kChosenRealm) + " ")));
    EXPECT_TRUE(CGameData::Inst()->isNewbie());
    EXPECT_GE(shownUid(), kChosenRealmFirstUid);
    EXPECT_TRUE(journey.shows("Choose your kingdom"));
}

TEST(RealmJourney, AReturningPlayerWhoseGameLoginIsTurnedDownReachesTheMainScreenOnTheChosenRealm) {
    if (faults::active())
        GTEST_SKIP() << "the journey brings a server of its own";
    OneTurndown server("Scene.init");
    Journey journey("veteran", server.rule());
    enterChosenRealm(journey);
    journey.logIn();
    answerTheDialog(journey, server);

    MainScene& scene = *MainScene::Inst();
    ASSERT_TRUE(scene.noticeBoard()) << "the login chain went on";
    EXPECT_EQ(journey.webView(), CGameData::Inst()->getNoticeString());
    journey.readNotices();
    EXPECT_EQ(scene.currentScreen(), scene.screen(enBottomTab_Arena));
    EXPECT_TRUE(scene.getBottomPanelIsEnableOrNot());
    EXPECT_GE(shownUid(), kChosenRealmFirstUid);
    const std::vector<std::string> sent = server.takeSent();
    EXPECT_THAT(sent, Contains(std::string(kChosenRealm) + " Scene.init"));
    EXPECT_THAT(sent, Each(StartsWith(std::string(kChosenRealm) + " ")));
}
