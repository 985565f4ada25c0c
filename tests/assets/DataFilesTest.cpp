/*
 * Checks two generated JSON files: config.json for its required strings, and ranName.json by
 * joining each surname with each given name and testing the results that are long enough to be
 * drawn. Both go through one strict parser, as does the language file, whose texts translate the
 * keys and the reserved words.
 */
#include "AssetFiles.h"

#include <gtest/gtest.h>
#include <json/json.h>

namespace {

Json::Value parsed(const std::string& text) {
    Json::Value root;
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::string errors;
    std::istringstream stream(text);
    // A failure is recorded but does not stop the test, so the caller goes on with whatever root
    // holds.
    EXPECT_TRUE(Json::parseFromStream(builder, stream, &root, &errors)) << errors;
    return root;
}

TEST(DataFiles, ConfigurationNamesPlatformVersionAndChannel) {
    const Json::Value config = parsed(assets::read(assets::folder() / "config.json"));
    for (const char* member : {"platform", "version", "refer"}) {
        ASSERT_TRUE(config[member].isString()) << member;
        EXPECT_FALSE(config[member].asString().empty()) << member;
    }
}

// The nickname dialog takes 3 to 10 characters and refuses names that hold a reserved word; a drawn name is at
// least nine bytes long.
TEST(DataFiles, EveryRandomNameTheGameCanDrawPassesTheNicknameRules) {
    const Json::Value bag = parsed(assets::read(SG_CONTENT "/language.json"))["texts"];
    // A key without an entry in the texts stands for itself.
    const auto keyFor = [&](const char* key) { return bag.isMember(key) ? bag[key].asString() : std::string(key); };
    const Json::Value names = parsed(assets::read(assets::folder() / "ranName.json"));
    const Json::Value surnames = names[keyFor("姓")];
    const Json::Value given = names[keyFor("名字")];
    ASSERT_TRUE(surnames.isArray());
    ASSERT_TRUE(given.isArray());
    ASSERT_FALSE(surnames.empty());
    ASSERT_FALSE(given.empty());
    std::vector<std::string> reserved;
    for (const char* key : {"diaoyuisland", "jiangelieislang", "gamemanager", "kefuonline", "GM", "gameteacher"})
        reserved.push_back(keyFor(key));
    int drawable = 0;
    for (const Json::Value& surname : surnames)
        for (const Json::Value& name : given) {
            const std::string whole = surname.asString() + name.asString();
            // A surname of 4 bytes with a given name of 4 is skipped; with one of 5 it makes 9 and
            // is checked. Only 9 and 10 bytes can pass.
            if (whole.size() < 9)
                continue;
            ++drawable;
            EXPECT_LE(whole.size(), 10u) << whole;
            EXPECT_EQ(whole.find(' '), std::string::npos) << whole;
            for (const char c : whole)
                EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << whole;
            for (const std::string& word : reserved)
                EXPECT_EQ(whole.find(word), std::string::npos) << whole << " holds " << word;
        }
    // Without this, lists whose pairs all fall short of nine bytes would pass unchecked.
    EXPECT_GT(drawable, 50);
}

} // namespace
