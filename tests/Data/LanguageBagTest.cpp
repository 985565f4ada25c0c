#include "tests/Data/ProtocolFixture.h"

namespace {

class LanguageBagTest : public ProtocolFixture {
protected:
    std::string cacheFile() const { return engine.folder.path("enReqLanguageBag.txt"); }
};

TEST_F(LanguageBagTest, ComparesVersionsAsTheNumbersLeftWithoutDots) {
    const struct {
        const char* stored;
        float server;
        bool download;
    } rows[] = {{"1.0.2", 103, true}, {"1.0.10", 110, false}, {"", 1, true}, {"1.0.3", 103, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        engine::settings().setString("language_version", row.stored);
        game->setLanguageBagVersion(row.server);
        EXPECT_EQ(game->isUpdateLanguageBag(), row.download);
    }
}

TEST_F(LanguageBagTest, CachesOnlyABagThatTheServerGave) {
    const std::string bag = R"({"rc":0,"sureTip":"OK","long":")" + std::string(300, 'x') + R"(","blank":""})";
    server.on("Config.language", bag);
    game->reqALanguageBag();
    EXPECT_EQ(engine::readFile(cacheFile()), bag);
    EXPECT_EQ(game->getLanguageValue("sureTip"), "OK");
    EXPECT_EQ(game->getLanguageValue("long").size(), 254u);
    EXPECT_EQ(game->getLanguageValue("blank"), "blank");
    // The seed's texts are gone with it.
    EXPECT_EQ(game->getLanguageValue("通信错误"), "通信错误");

    for (const char* failure : {R"({"rc":100,"msg":"later"})", R"({"rc":0,"sureTip":)"}) {
        server.on("Config.language", failure);
        game->reqALanguageBag();
        EXPECT_NE(game->getReqStatus(), kReqStatOk);
        EXPECT_EQ(engine::readFile(cacheFile()), bag);
        EXPECT_EQ(game->getLanguageValue("sureTip"), "OK");
    }
}

TEST_F(LanguageBagTest, TellsAnObserverOfEachTextThatItLacks) {
    server.on("Config.language", R"({"rc":0,"sureTip":"OK","blank":""})");
    game->reqALanguageBag();
    std::vector<std::string> missed;
    GameData::missingTextObserver = [&](std::string_view key) { missed.emplace_back(key); };
    for (const char* key : {"sureTip", "blank", "absent"})
        EXPECT_EQ(game->getLanguageValue(key), std::string(key) == "sureTip" ? "OK" : key);
    GameData::missingTextObserver = nullptr;
    EXPECT_EQ(missed, (std::vector<std::string>{"blank", "absent"}));
}

TEST_F(LanguageBagTest, GivesANumberOrASwitchAsItWouldBeWritten) {
    server.on("Config.language", R"({"rc":0,"maxLevel":99,"below":-7,"on":true,"list":["a"],"none":null})");
    game->reqALanguageBag();
    const std::pair<const char*, const char*> rows[] = {
        {"maxLevel", "99"}, {"below", "-7"}, {"on", "true"}, {"list", "list"}, {"none", "none"}};
    for (const auto& [key, text] : rows)
        EXPECT_EQ(game->getLanguageValue(key), text) << key;
}

TEST_F(LanguageBagTest, LoadsTheCachedBag) {
    EXPECT_FALSE(game->loadLanguageBagFromLocal());
    engine::writeFileAtomically(cacheFile(), R"({"sureTip":"cached"})");
    EXPECT_TRUE(game->loadLanguageBagFromLocal());
    EXPECT_EQ(game->getLanguageValue("sureTip"), "cached");
    engine::writeFileAtomically(cacheFile(), "{");
    EXPECT_FALSE(game->loadLanguageBagFromLocal());
    EXPECT_EQ(game->getLanguageValue("sureTip"), "cached");
}

TEST_F(LanguageBagTest, DrawsNamesOfThreeCharactersAndAlwaysEnds) {
    engine::writeFileAtomically(engine.folder.path("ranName.json"), R"({"姓":["王","李"],"名字":["一","二三"]})");
    game->loadRandNameDict();
    for (int i = 0; i < 20; ++i)
        EXPECT_GE(game->getRandName().size(), 9u);
    // Lists that can give no long name still give one.
    engine::writeFileAtomically(engine.folder.path("ranName.json"), R"({"姓":["王"],"名字":["一"]})");
    game->loadRandNameDict();
    EXPECT_EQ(game->getRandName(), "王一");
    engine::writeFileAtomically(engine.folder.path("ranName.json"), R"({"姓":[]})");
    game->loadRandNameDict();
    EXPECT_EQ(game->getRandName(), "");
}

} // namespace
