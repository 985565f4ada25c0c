/*
 * Checks how configuration sections from a reply are combined with those in the cache file, and
 * how their versions are kept in the settings. A request sends the stored versions, and the reply
 * says by section whether new content follows or the cached content still holds. Versions and
 * cache file must agree, since a version sent for content that is not in the file could never be
 * filled in. The constructor performs the first run, so the tests start with both in place.
 */
#include "tests/Data/ProtocolFixture.h"

#include <cstdio>
#include <filesystem>

namespace {

class ConfigCacheTest : public ProtocolFixture {
protected:
    // Each section has its own version, so a test can tell which ones moved. The request of this
    // first run is taken away, because onlyRequest must find just the one a test sends.
    ConfigCacheTest() {
        server.on("Config.get", R"({"rc":0,"ver":{"card":"c1","monster":"m1","normal":"n1","common":"o1",
            "card_level":"l1","skill_level":"s1","upgrade_skill":"u1"},
            "card":{"1_card":{"name":"A"}},"monster":{"m":1},"dungeon":{"normal":{"1":{}},"effect":{"e":1}},
            "common":{"c":1},"card_level":{"l":1},"skill_level":{"s":1},"upgrade_skill":{"u":1}})");
        game->cfgRequest();
        server.takeRequests();
    }

    std::string sentPairs() {
        game->cfgRequest();
        return onlyRequest().pairs();
    }

    std::string cacheFile() const { return engine.folder.path("enLocalCfg.json"); }
};

TEST_F(ConfigCacheTest, StoresEveryVersionAndTheWholeReplyOnTheFirstRun) {
    EXPECT_EQ(engine::settings().getString("normalver"), "n1");
    EXPECT_EQ(engine::settings().getString("upgrade_skillver"), "u1");
    server.on("Config.get", R"({"rc":0})");
    // All seven versions go out because the first run left all seven sections in the file.
    EXPECT_EQ(sentPairs(), "uid=&session=S1&version=2.00&card=c1&monster=m1&normal=n1&common=o1&card_level=l1&"
                           "skill_level=s1&upgrade_skill=u1&");
}

TEST_F(ConfigCacheTest, TakesUnchangedSectionsFromTheCache) {
    // Version "0" marks a section as unchanged. The dungeon part carries only effects here, so its
    // normal floors must come from the cache, and the top-level "normal" is not taken for them.
    server.on("Config.get", R"({"rc":0,"ver":{"card":"c2","monster":"0","normal":"0","common":"0",
        "card_level":"0","skill_level":"0","upgrade_skill":"0"},"card":{"2_card":{"name":"B"}},
        "dungeon":{"effect":{"e":2}},"normal":{"ignored":1}})");
    game->cfgRequest();
    const JsonReader config = game->getCfgDic();
    EXPECT_EQ(config["card"]["2_card"]["name"].asView(), "B");
    EXPECT_EQ(config["monster"]["m"].asInt(), 1);
    EXPECT_EQ(config["dungeon"]["normal"].size(), 1);
    EXPECT_EQ(config["dungeon"]["effect"]["e"].asInt(), 2);
    EXPECT_EQ(engine::settings().getString("cardver"), "c2");
    // The stored version stays m1; storing the "0" would lose the version to send next time.
    EXPECT_EQ(engine::settings().getString("monsterver"), "m1");
    // The cache now holds the new card section for the next run.
    EXPECT_NE(engine::readFile(cacheFile())->find("2_card"), std::string::npos);
}

TEST_F(ConfigCacheTest, LeavesEverythingAloneWithoutVersions) {
    for (const char* reply : {R"({"rc":0,"card":{}})", R"({"rc":0,"ver":"x"})", R"({"rc":0,"ver":{}})"}) {
        SCOPED_TRACE(reply);
        const auto before = engine::readFile(cacheFile());
        server.on("Config.get", reply);
        game->cfgRequest();
        EXPECT_EQ(engine::readFile(cacheFile()), before);
        EXPECT_EQ(engine::settings().getString("cardver"), "c1");
        // Without usable versions the cache is not merged in, so a section that the reply lacks
        // reads as null.
        EXPECT_TRUE(game->getCfgDic()["monster"].isNull());
    }
}

TEST_F(ConfigCacheTest, SendsNoVersionOfASectionThatTheCacheLacks) {
    server.on("Config.get", R"({"rc":0})");
    engine::writeFileAtomically(cacheFile(), R"({"card":{"1_card":{}},"ver":{}})");
    // The settings still hold all seven versions, but only card is in the file, so only its
    // version is sent.
    EXPECT_EQ(sentPairs(), "uid=&session=S1&version=2.00&card=c1&");
    std::remove(cacheFile().c_str());
    EXPECT_EQ(sentPairs(), "uid=&session=S1&version=2.00&");
    // The missing cache is created holding nothing that reads.
    EXPECT_EQ(engine::readFile(cacheFile()), std::string(1, '\0'));
}

TEST_F(ConfigCacheTest, StoresNoVersionWhenTheCacheCannotBeWritten) {
    std::remove(cacheFile().c_str());
    // A folder in its place cannot be replaced by a file.
    std::filesystem::create_directory(cacheFile());
    server.on("Config.get", R"({"rc":0,"ver":{"card":"c3"},"card":{"3_card":{}}})");
    game->cfgRequest();
    // Were c3 stored, the next request would claim content that the cache does not hold. The new
    // section still serves the running game.
    EXPECT_EQ(engine::settings().getString("cardver"), "c1");
    EXPECT_TRUE(game->getCfgDic()["card"]["3_card"].isObject());
}

TEST_F(ConfigCacheTest, KeepsTheConfigurationThroughAFailedReply) {
    server.on("Config.get", R"({"rc":500,"msg":"down"})");
    game->cfgRequest();
    EXPECT_EQ(game->getReqStatus(), 500);
    EXPECT_EQ(game->getCfgDic()["card"]["1_card"]["name"].asView(), "A");
    EXPECT_EQ(engine::settings().getString("cardver"), "c1");
}

} // namespace
