#include "Data/JsonReader.h"

#include <json/value.h>

#include <gtest/gtest.h>

namespace {

TEST(JsonReader, ConvertsScalarsToText) {
    Json::Value root;
    ASSERT_TRUE(parseJson(R"({"name":"Liu","uid":1024,"rate":0.5,"vip":true,"list":[1],"none":null})",
                          JsonRules::Lenient, root));
    const JsonReader reader(root);
    const struct {
        const char* key;
        const char* text;
    } cases[] = {{"name", "Liu"}, {"uid", "1024"}, {"rate", "0.5"}, {"vip", "true"},
                 {"list", ""},    {"none", ""},    {"absent", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(reader[c.key].convertedToText(), c.text) << c.key;
}

} // namespace
