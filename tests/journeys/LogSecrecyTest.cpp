// With the log at its most verbose, no line may hold what lets another act as the player: the session, the salt
// and both signature values of the requests, the login name, the platform's account and a gift code as typed.
#include "tests/journeys/Journey.h"
#include "tests/journeys/TutorialSteps.h"

#include "Main/MainScene.h"

#include "Gacha/GachaGet.h"
#include "Gacha/GachaMain.h"

#include "Common/ZVUtil.h"
#include "Other/OtherMain.h"

#include "localserver/Form.h"

#include "Data/CGameData.h"
#include "Data/Protocol/Digest.h"
#include "Data/Protocol/GameData.h"
#include "Data/Protocol/Transport.h"
#include "Data/ServerSettings.h"

#include "engine/Log.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kSettle = 1;
constexpr engine::Vec2 kAnywhere{320, 480};
/// How far the server's clock may stand from the run's, in seconds, for the signatures looked for.
constexpr std::int64_t kClockSlack = 86'400;
constexpr std::size_t kArgLength = 10;
constexpr const char* kGiftCode = "WELCOME";
constexpr const char* kLoginName = "the login name";

/// Every line of the log from its creation, at the most verbose level.
class CapturedLog {
public:
    CapturedLog() {
        engine::setLog(engine::LogPriority::Debug,
                       [this](engine::LogPriority, std::string_view tag, std::string_view message) {
                           const std::lock_guard lock(m_mutex);
                           m_lines.push_back(std::string(tag) + " " + std::string(message));
                       });
    }
    ~CapturedLog() { engine::setLog(engine::LogPriority::Silent); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::vector<std::string> lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

/// The sessions and the request tokens that the run's bodies carry, from its creation.
class SentSecrets {
public:
    SentSecrets() {
        sentBodyObserver = [this](std::string_view body) {
            const localserver::Form pairs(body);
            for (const std::string key : {"session", "sig"}) {
                if (const std::string& value = pairs.text(key); !value.empty())
                    m_values[key].insert(value);
            }
        };
    }
    ~SentSecrets() { sentBodyObserver = nullptr; }
    SentSecrets(const SentSecrets&) = delete;
    SentSecrets& operator=(const SentSecrets&) = delete;

    /// Each value sent under the key, by what it is: none when nothing was sent.
    void addTo(std::map<std::string, std::string>& secrets, const std::string& key, const std::string& what) const {
        const auto values = m_values.find(key);
        secrets[what] = "";
        if (values == m_values.end())
            return;
        int number = 0;
        for (const std::string& value : values->second)
            secrets[number++ == 0 ? what : what + " " + std::to_string(number)] = value;
    }

private:
    std::map<std::string, std::set<std::string>> m_values;
};

/// The secrets of the run as it stands, by what they are.
std::map<std::string, std::string> secretsNow(const SentSecrets& sent, const std::string& platformAccount) {
    std::map<std::string, std::string> secrets{{"the salt", serverSettings().signatureSalt},
                                               {kLoginName, engine::settings().getString("loginName")},
                                               {"the platform's account", platformAccount}};
    // A session renewed on the way is as secret as the first.
    sent.addTo(secrets, "session", "the session");
    sent.addTo(secrets, "sig", "the request token");
    return secrets;
}

/// The "arg" of every request the run can have signed: a digest of its time and the salt.
std::set<std::string> signaturesAround(std::int64_t from, std::int64_t to) {
    std::set<std::string> signatures;
    const std::string& salt = serverSettings().signatureSalt;
    for (std::int64_t time = from - kClockSlack; time <= to + kClockSlack; ++time)
        signatures.insert(md5Hex(std::to_string(time) + salt).substr(0, kArgLength));
    return signatures;
}

/// Whether the line tells the login name: a login name that is the text of the player's id, which the game
/// shows and sends openly, is a secret only where the line gives it as the login.
bool tellsTheLogin(const std::string& line, const std::string& loginName) {
    if (line.find(loginName) == std::string::npos)
        return false;
    return loginName != CGameData::Inst()->protocol().getuserid() || line.find("login") != std::string::npos ||
           line.find("Login") != std::string::npos;
}

void expectNoSecretIn(const std::vector<std::string>& lines, std::map<std::string, std::string> secrets,
                      const std::set<std::string>& signatures) {
    ASSERT_FALSE(lines.empty()) << "the log was not captured";
    std::printf("%zu lines scanned\n", lines.size());
    for (const auto& [what, secret] : secrets)
        ASSERT_FALSE(secret.empty()) << what << " is unknown, so its absence proves nothing";
    const std::string loginName = secrets.extract(kLoginName).mapped();
    for (const std::string& line : lines) {
        for (const auto& [what, secret] : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << what << " is logged: " << line;
        EXPECT_FALSE(tellsTheLogin(line, loginName)) << "the login name is logged: " << line;
        for (std::size_t start = 0; start + kArgLength <= line.size(); ++start) {
            if (!std::isxdigit(static_cast<unsigned char>(line[start])))
                continue;
            EXPECT_FALSE(signatures.contains(line.substr(start, kArgLength))) << "a signature is logged: " << line;
        }
    }
}

OtherMain& otherTab() {
    return *dynamic_cast<OtherMain*>(MainScene::Inst()->screen(enBottomTab_Other));
}

void tapAndWait(Journey& journey, const std::string& textOrImage) {
    ASSERT_TRUE(journey.tap(textOrImage)) << textOrImage;
    journey.wait(kSettle);
}

void drawWithFriendPoints(Journey& journey) {
    tapAndWait(journey, "Draw");
    tapAndWait(journey, localized("gachaTip1"));
    tapAndWait(journey, localized("prayfor1"));
    tapAndWait(journey, localized("gachaTip2"));
    ASSERT_TRUE(static_cast<GachaMain*>(MainScene::Inst()->screen(enBottomTab_Gacha))->reveal()) << "a card is drawn";
    // A touch starts the reveal, one closes it and one more leaves the card's detail.
    journey.tapDesign(kAnywhere);
    journey.wait(GachaGet::kClosableAfter + 0.1);
    journey.tapDesign(kAnywhere);
    journey.wait(kSettle);
    journey.tapDesign(kAnywhere);
    journey.wait(kSettle);
}

void redeemTheGiftCode(Journey& journey) {
    tapAndWait(journey, "More");
    tapAndWait(journey, localized("othertip8"));
    ASSERT_TRUE(otherTab().codeBox());
    const engine::Node& box = *otherTab().codeBox();
    const engine::Size size = box.contentSize();
    journey.drive().tap(box.toSurfaceSpace({size.width / 2, size.height / 2}));
    journey.wait(0.1);
    journey.drive().run(std::string("type ") + kGiftCode);
    tapAndWait(journey, localized("sureTip"));
    ASSERT_TRUE(otherTab().resultDialog()) << "the code was redeemed";
    tapAndWait(journey, localized("sureTip"));
}

} // namespace

TEST(LogSecrecy, AVeteransLoginDrawAndGiftCodeLogNoSecret) {
    if (aLoggedFolderHolds("veteran"))
        GTEST_SKIP() << "a folder that the log shows holds the name of the stocked account, which the server fixes";
    CapturedLog log;
    const SentSecrets sent;
    Journey journey("veteran");
    journey.reachMainScreen();
    ASSERT_EQ(MainScene::Inst()->currentScreen(), MainScene::Inst()->screen(enBottomTab_Arena));
    drawWithFriendPoints(journey);
    redeemTheGiftCode(journey);
    std::map<std::string, std::string> secrets = secretsNow(sent, "veteran");
    secrets["the gift code"] = kGiftCode;
    expectNoSecretIn(log.lines(), secrets, signaturesAround(Journey::kStart, journey.now()));
}

TEST(LogSecrecy, ANewPlayersFirstLoginAndNameLogNoSecret) {
    // The log shows the data folder as it is, and a folder may well be named like the player.
    const TempFolder parent;
    const std::string data = parent.path("newcomer");
    const std::string account = accountNoFolderHolds("newcomer", {data});
    CapturedLog log;
    const SentSecrets sent;
    Journey journey(account, data);
    chooseKingdom(journey);
    ASSERT_TRUE(CGameData::Inst()->isNewbie());
    expectNoSecretIn(log.lines(), secretsNow(sent, account), signaturesAround(Journey::kStart, journey.now()));
}
