#include "tests/journeys/faults/Interposer.h"

#include "tests/support/FakeServer.h"

#include "Data/Protocol/Transport.h"

#include <gtest/gtest.h>

#include <json/reader.h>

namespace faults {
namespace {

constexpr const char* kReply = R"({"rc":0,"user_info":{"gold":100,"name":"Liu"},"cards":[1,2,3]})";

/// What the game's transport makes of the second request when the interposer spoils it in `way`.
std::optional<std::string> secondReply(Way way, unsigned seed = 0) {
    FakeServer upstream;
    upstream.on("Card.getAll", kReply);
    Interposer between;
    between.setUpstream(upstream.url());
    between.setPlan({2, way, seed});
    const std::string url = between.url() + "/Web/Api/api.php?method=Card.getAll";
    EXPECT_TRUE(httpPost(url, "uid=1"));
    EXPECT_FALSE(between.struck() && way != Way::Refused);
    std::optional<std::string> reply = httpPost(url, "uid=1", {.connect = std::chrono::seconds(2)});
    EXPECT_TRUE(between.struck());
    between.heal();
    EXPECT_EQ(httpPost(url, "uid=1"), kReply) << "healed, it forwards again";
    EXPECT_EQ(upstream.takeRequests().size(), reachesTheServer(way) ? 3U : 2U);
    return reply;
}

TEST(Interposer, EachWaySpoilsTheRequestItNamesAndNoOther) {
    struct Row {
        Way way = Way::Refused;
        std::optional<std::string> reply;
    };
    const Row rows[] = {
        {Way::Refused, std::nullopt},
        {Way::BrokenOff, std::nullopt},
        {Way::Empty, ""},
        {Way::TooLarge, std::nullopt},
        {Way::ErrorStatus, "Service Unavailable"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(secondReply(row.way), row.reply) << wayName(row.way);
    EXPECT_TRUE(secondReply(Way::HtmlPage).value_or("").starts_with("<!DOCTYPE html>"));
}

TEST(Interposer, AMutatedReplyIsOtherJsonWithItsResultCodeKept) {
    int changed = 0;
    for (unsigned seed = 0; seed < 8; ++seed) {
        const std::optional<std::string> reply = secondReply(Way::Mutated, seed);
        ASSERT_TRUE(reply);
        Json::Value root;
        ASSERT_TRUE(Json::Reader().parse(*reply, root)) << *reply;
        EXPECT_EQ(root["rc"], 0);
        changed += *reply != kReply ? 1 : 0;
    }
    EXPECT_GE(changed, 6);
}

} // namespace
} // namespace faults
